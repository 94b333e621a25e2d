// A contact sheet of a question set: both boards and every clue screen,
// drawn by the game's own code with its own pictures and fonts, on one PNG.
#pragma once

#include <string>

#include "set_source.h"

// The screens, one 320 x 200 picture each, in rows: the first round's
// board, then its thirty clue screens as the board lays them out (a column
// for each category, a row for each value); the same for the double round;
// last the final clue. `game_dir` holds the game's built pictures and fonts.
// A missing or broken data file ends the program as it ends the game.
// False when the PNG cannot be written.
bool write_contact_sheet(const QuestionSetSource& set, const std::string& game_dir,
                         const std::string& png_path);
