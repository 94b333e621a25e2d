// Choosing the next question set and keeping the record of played sets.
//
// The game ships with 38 sets, "z1.zvq" to "z38.zvq". The record "flags.zv"
// holds one little-endian 16-bit flag a set (76 bytes, set 1 first); a game
// picks at random among the unplayed sets and starts a new cycle when every
// set has been played. A set whose file is missing or malformed is passed
// over and counted as played.
#pragma once

#include <cstdint>

inline constexpr int question_set_count = 38;
inline constexpr const char* played_sets_file = "flags.zv";

// The flags of one call: played_sets[n - 1] for set n, 0 not played, 1 played.
extern int16_t played_sets[question_set_count];

// Fills question_rounds with the next set and records it as played. Ends the
// program when the record cannot be written or no question file is usable.
void load_question_set();

// The same with the random start set (1..38) already drawn.
void load_question_set_from(int start);

// The set the last load_question_set took (1..38), for the log and tests.
int loaded_question_set();
