// The game's 15-bit pseudo-random generator: x = (3677 x + 3) mod 32768,
// starting at 1. The game seeds it from the clock before each group of
// choices.
#pragma once

#include <cstdint>

void seed_random(uint16_t seed);
// The next value, 0 to 32767.
int next_random();
// The next value modulo n (n > 0).
int random_mod(int n);
