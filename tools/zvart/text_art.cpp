/*
 * Sets text by copying the ink of glyph grids onto a canvas in one colour. Measuring and drawing
 * both take each character's columns from glyph_span, so the two agree, and draw_text_centred
 * depends on that to find its start.
 */
#include "text_art.h"

#include "font_art.h"

namespace zvart {

namespace {

bool ink(uint8_t v) {
    return v >= 1 && v <= 3;
}

// The columns of a glyph that a character takes, and how far it moves on.
void glyph_span(const ArtFile& font, char ch, const TextStyle& style, int* from, int* width) {
    const Canvas& g = glyph_grid(font, static_cast<unsigned char>(ch));
    if (!style.proportional) {
        *from = 0;
        *width = g.w;
        return;
    }
    int first, last;
    ink_columns(g, &first, &last);
    // A glyph without ink, such as a space, has no width of its own and takes style.space instead.
    if (first < 0) {
        *from = 0;
        *width = style.space;
        return;
    }
    *from = first;
    *width = last - first + 1;
}

}  // namespace

void draw_mask(Canvas& canvas, const Canvas& mask, int x, int y, uint8_t colour) {
    for (int j = 0; j < mask.h; ++j) {
        for (int i = 0; i < mask.w; ++i) {
            if (ink(mask.at(i, j))) canvas.set(x + i, y + j, colour);
        }
    }
}

int text_width(const ArtFile& font, const std::string& text, const TextStyle& style) {
    int w = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        int from, width;
        glyph_span(font, text[k], style, &from, &width);
        // The gap goes only between characters. draw_text adds one after the last as well, so the
        // x it returns lies style.gap beyond this width.
        w += width + (k + 1 < text.size() ? style.gap : 0);
    }
    return w;
}

int draw_text(Canvas& canvas, const ArtFile& font, int x, int y, const std::string& text,
              const TextStyle& style) {
    for (char ch : text) {
        int from, width;
        glyph_span(font, ch, style, &from, &width);
        // Shifting left by from puts the first inked column at x: with ink from column 2 the grid
        // is drawn at x - 2.
        draw_mask(canvas, glyph_grid(font, static_cast<unsigned char>(ch)), x - from, y,
                  style.colour);
        x += width + style.gap;
    }
    return x;
}

void draw_text_centred(Canvas& canvas, const ArtFile& font, int centre, int y,
                       const std::string& text, const TextStyle& style) {
    draw_text(canvas, font, centre - text_width(font, text, style) / 2, y, text, style);
}

}  // namespace zvart
