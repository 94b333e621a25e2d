// The game's own two fonts, kept in the picture store, drawn into the
// off-screen page and shown by bands of text lines.
//
// Font 0 ("mono.dat") has 8 x 8 glyphs and advances 9 pixels (a space 4);
// font 1 ("micprint.dat") has 8 x 6 glyphs and advances 6 pixels (7 above
// "?", 9 for "M" and "W"). A text position is the left edge and the line
// under the text: with y' = y rounded up to even, a font-0 glyph covers
// lines y' - 8 to y' - 1, a font-1 glyph y' - 6 to y' - 1.
#pragma once

inline constexpr int game_font_count = 2;

// ORs one glyph into the off-screen page in `colour` (0..3).
void draw_char(int font, char character, int x, int y, int colour);
// Draws a text left to right from x.
void draw_string(int font, const char* text, int colour, int x, int y);
// Half the width of a text in font 0 up to its end or its first ">": 9 a
// character, 4 a space, the sum halved and rounded down. Centred text starts
// at 160 minus this.
int text_half_width(const char* text);
// Copies n text lines of height h, the first with base y, from the page to
// the screen.
void show_text_lines(int y, int n, int h, int font);
