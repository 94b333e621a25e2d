// The typed wager of the bonus clue and the final round: digits in a field
// after the prompt's second line, asked for again until the amount lies in
// the allowed range.
#pragma once

#include <cstdint>

// The most characters a wager field takes, its NUL included (six digits).
inline constexpr int wager_limit = 7;

// The amount the digits of `text` make, or -1 when there are none.
int32_t wager_amount(const char* text);
// Where the field goes after a prompt line: the line's width in font 0 as
// the prompts lay it out.
int wager_field_x(const char* prompt_line);
// Reads wagers at (x, y) until one from lowest to highest is typed, clearing
// the field's line after every entry; returns it.
int32_t ask_wager(int x, int y, int32_t lowest, int32_t highest);
