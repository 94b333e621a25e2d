// A set's source written out as a spreadsheet would hold it, for the
// import tests.
#pragma once

#include <string>

#include "set_source.h"

// The rows of each round's categories turned about and each clue's `>` a
// line end inside its cell, under a heading row.
std::string as_csv(const QuestionSetSource& set);
