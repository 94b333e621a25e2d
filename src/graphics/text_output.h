// Text output with the library fonts: characters and strings drawn onto the
// screen by plotting each ink pixel, glyphs transparent. A text position is
// the left end of the character's baseline.
#pragma once

#include <cstdint>

// The text position where font_draw_string starts and leaves off.
struct Pen {
    int16_t x = 0;
    int16_t y = 0;
};
// The pen, (0, 0) at program start.
extern Pen pen;

// The glyph number of character `ch` in a loaded slot, or -1 when the font
// has none (codes 128 to 255 count as negative and never have one).
int font_glyph_index(int slot, int8_t ch);
// Draws one character at (x, y) in `colour`; the glyph number drawn, -1 when
// the font has no glyph for it, -2 for a slot outside 0..7, -3 for an empty
// slot. style has no effect.
int font_draw_char(int slot, int8_t ch, int x, int y, int colour, int style);
void move_pen(int x, int y);
// Draws `text` from the pen, moving it after each character by the
// character's advance in `direction` (0 right, 1 left, 2 down, 3 up, 4 to 7
// the diagonals); 0, or -1 for a direction outside 0..7, -2 for a style
// outside 0..7, -3 for a slot outside 0..7, -4 for an empty slot (then
// nothing is drawn and the pen stays).
int font_draw_string(int slot, const char* text, int direction, int colour, int style);
// move_pen(x, y), then font_draw_string(slot, text, 0, colour, 0).
int font_draw_string_at(int slot, const char* text, int colour, int x, int y);

// Results of font_draw_char and font_draw_string.
inline constexpr int char_no_glyph = -1;
inline constexpr int char_bad_slot = -2;
inline constexpr int char_slot_empty = -3;
inline constexpr int string_bad_direction = -1;
inline constexpr int string_bad_style = -2;
inline constexpr int string_bad_slot = -3;
inline constexpr int string_slot_empty = -4;
