// Small text operations the game's screens use everywhere: clearing a text
// band on the screen, a fixed-pitch string in the library fonts, and the
// upper-casing of key codes.
#pragma once

// Colour 0 from x to x + width over lines y - 6 to y (a line of font 1).
void clear_band_small(int x, int y, int width);
// Colour 0 from x to x + width over lines y - 8 to y (a line of font 0),
// ending at the screen's right edge (x 319).
void clear_band_large(int x, int y, int width);
// `text` in library font 0 or 1 (any other draws nothing) from x at
// baseline y, at a fixed pitch: 9 pixels a character in font 0 and 6 in
// font 1, a space 4 or 3, whatever the font's own widths.
void draw_text(int font, const char* text, int colour, int x, int y);
// "a" to "z" become "A" to "Z"; other codes, those above 255 too, stay.
int key_upper(int key);
