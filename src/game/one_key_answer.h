// The one-key questions of the set-up, the champions and the end of a game
// ("NUMBER OF PLAYERS (1, 2 OR 3)?", "(Y/N)?", "(M/F)?"): a cursor block at
// the answer's place, only the listed keys taken, the answer drawn there.
#pragma once

// Fills the 8 x 8 cursor block whose lower left corner is (x, y), reads
// keys upper-cased until one of `answers` comes (F9 switches the sound,
// muting or unmuting the tune, and the wait goes on), clears the block,
// draws the answer at (x, y) in library font 0 and waits `wait_units`.
// Returns the answer's character.
int ask_answer(const char* answers, int x, int y, int wait_units);
