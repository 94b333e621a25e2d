// The clue screen, the dollar value of each board row, and the score figures
// under the three podiums.
#pragma once

#include <cstdint>

#include "questions/question_data.h"

// A row outside 0..4 (the bonus clue and the final round pass 5) has no
// value and no label.
inline constexpr int no_board_row = 5;

// Dollars by round (0 first, 1 double) and row (0 top).
extern const int32_t clue_values[2][row_count];
// What the clue screen's header adds to the category name: ten spaces, "$"
// and the value.
extern const char* const value_labels[2][row_count];

// A category's long name, the part of its name after the first "~" (the
// whole name without one), as headers show it (with ">" for a space).
const char* category_long_name(int round, int category);

// Clears the off-screen page, draws the category header of `category` in
// the current round (with the label of `row` when it is a board row) and the
// clue's lines, ">" starting each new line, and shows the page. Colour is
// the clue's ink (the game always passes 3).
void show_clue(const char* clue, int colour, int category, int row);

// Redraws the three score figures; `seat` (0..2) is the one whose figure
// changed and has its area cleared first, -1 the first display of all three.
void show_scores(int seat);

// Where the clue screen puts things: the header's baseline, the first clue
// line's baseline and the step between lines.
inline constexpr int clue_header_y = 20;
inline constexpr int clue_first_line_y = 80;
inline constexpr int clue_line_step = 10;
