// Text set in pictures with the glyph grids of a font's art file: ink (any
// pixel 1 to 3 of a glyph) takes the colour asked for, the rest is left.
#pragma once

#include <string>

#include "art_file.h"

namespace zvart {

struct TextStyle {
    uint8_t colour = 3;
    int gap = 1;               // blank columns between characters
    bool proportional = true;  // each glyph as wide as its ink; else its grid's width
    int space = 3;             // a space's width when proportional
};

int text_width(const ArtFile& font, const std::string& text, const TextStyle& style);
// Draws with the glyphs' top row at y; returns the x after the text.
int draw_text(Canvas& canvas, const ArtFile& font, int x, int y, const std::string& text,
              const TextStyle& style);
// The same, centred on column `centre`.
void draw_text_centred(Canvas& canvas, const ArtFile& font, int centre, int y,
                       const std::string& text, const TextStyle& style);
// The ink of one glyph grid drawn in `colour`.
void draw_mask(Canvas& canvas, const Canvas& mask, int x, int y, uint8_t colour);

}  // namespace zvart
