// One turn of a board round: the chooser picks a category and a row, the
// clue is shown (or the hidden bonus clue played), up to three seats ring
// in and respond, and the dollars and the control of the board move; and
// the decisions of the seats the computer plays.
#pragma once

// Plays clue number `clue_number` (0..29) of the round. Entered with the
// board and the chooser's prompt on the screen; leaves the board with the
// next chooser's prompt, except after the thirtieth clue.
void play_turn(int players, int clue_number);

// True when all five clues of `category` have been played this round.
bool category_full(int category);

// A random category that still has an unplayed clue, with tune_select.
int computer_pick_category();
// A random unplayed row of `category`, with tune_select.
int computer_pick_row(int category);
// A computer seat's response to the clue, right two times in three: typed
// out on the clue screen when right, then judged at the podiums with the
// dollars moved. `tries` is the count of failed responses before this one.
// Nonzero when right.
int computer_respond(int seat, int row, int category, int tries);
