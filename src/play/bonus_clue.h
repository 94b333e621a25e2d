// The hidden bonus clue: found by a player in control of the board, it is
// played by that player alone for a wager instead of the clue's value.
#pragma once

#include <cstdint>

// A score below this wagers one of the round's five values; from it up, a
// typed amount from this to the score.
inline constexpr int32_t least_typed_wager = 5;

// The whole bonus clue: the announcement, the wager, the clue and the
// response, the verdict. `score` is the seat's score when it chose the clue.
void play_bonus_clue(int32_t score, int seat, int category, int row);
