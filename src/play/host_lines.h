// The lines the host says that gather what several texts of the screen
// show: the board with its open values, the scores, a clue's category and
// value.
#pragma once

// From now on F3 says the board's categories with the values still open,
// then the scores.
void offer_board_and_scores();
// From now on F3 says the scores.
void offer_scores();
// Says a seat's name and score.
void say_score(int seat);
// Says the header of the clue screen: the category of the current round
// and the value label of `row` (none outside 0..4).
void say_clue_header(int category, int row);
// Says the phrase menu's choices are on request, and offers them.
void offer_phrase_menu();
// Offers the value menu's keys and the current round's values on request.
void offer_value_menu();
