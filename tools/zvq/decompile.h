// A compiled question file written back as source text.
#pragma once

#include <string>

#include "questions/question_data.h"

std::string decompile_question_set(const QuestionRound rounds[2]);
