/*
 * Finds a glyph's canvas by character code and measures which columns of a glyph hold ink.
 */
#include "font_art.h"

#include <string>

namespace zvart {

const Canvas& glyph_grid(const ArtFile& art, int code) {
    for (const Grid& g : art.grids) {
        if (g.keyword != "glyph" || g.words.empty()) continue;
        const std::string& w = g.words[0];
        // One character stands for itself, so "7" is code 55, while a longer word such as "127" is
        // read as a number.
        int c = w == "space" ? 32 : w.size() == 1 ? static_cast<unsigned char>(w[0]) : std::stoi(w);
        if (c == code) return g.canvas;
    }
    fail(art.path + ": no glyph for character " + std::to_string(code));
}

void ink_columns(const Canvas& glyph, int* first, int* last) {
    *first = -1;
    *last = -1;
    for (int x = 0; x < glyph.w; ++x) {
        for (int y = 0; y < glyph.h; ++y) {
            uint8_t v = glyph.at(x, y);
            // Clear and stripe lie above 3, so they do not count as ink.
            if (v >= 1 && v <= 3) {
                if (*first < 0) *first = x;
                *last = x;
                break;
            }
        }
    }
}

}  // namespace zvart
