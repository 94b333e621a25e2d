// The fonts: the two game fonts (mono.dat, micprint.dat), the category font
// (small.dat) and the two library fonts (mono.esi, micprint.esi), all from
// the glyph grids beside this file. The library fonts take the game fonts'
// glyphs, so the game's text looks the same whichever font draws it.
#include <string>

#include "builders.h"
#include "font_art.h"
#include "graphics/font_files.h"

namespace zvart {

namespace {

// The game fonts cover characters 32 to 127; the category font 32 to 125.
constexpr int first_code = 32;
constexpr int game_font_glyphs = 96;
constexpr int category_font_glyphs = 94;

// The most columns a glyph of game font 1 may use: the game advances 6 after
// codes up to "?", 9 after M and W and 7 after the others.
int micprint_columns(int code) {
    if (code <= '?') return 5;
    return (code == 'M' || code == 'W') ? 8 : 6;
}

const Canvas& checked_glyph(const ArtFile& art, int code, int width, int rows, int columns) {
    const Canvas& g = glyph_grid(art, code);
    if (g.w != width || g.h != rows) {
        fail(art.path + ": glyph " + std::to_string(code) + " must be " + std::to_string(width) +
             " x " + std::to_string(rows));
    }
    int first, last;
    ink_columns(g, &first, &last);
    if (last >= columns) {
        fail(art.path + ": glyph " + std::to_string(code) + " has ink beyond column " +
             std::to_string(columns - 1));
    }
    return g;
}

Bytes game_font(const ArtFile& art, int rows, int (*columns)(int)) {
    Bytes out;
    for (int code = first_code; code < first_code + game_font_glyphs; ++code) {
        append(out, encode_game_glyph(checked_glyph(art, code, 8, rows, columns(code))));
    }
    return out;
}

Bytes category_font(const ArtFile& art) {
    Bytes out;
    for (int code = first_code; code < first_code + category_font_glyphs; ++code) {
        bool wide = code == 'T' || code == 'M' || code == 'N' || code == 'Y';
        append(out, encode_image_block(checked_glyph(art, code, 6, 7, wide ? 6 : 5)));
    }
    return out;
}

struct EsiMetrics {
    int ascent;       // rows above the baseline row
    int cell_width;   // fixed-pitch advance
    int space_width;  // a space's own width
};

// A library font from a game font's glyphs: one byte a row, bit 7 leftmost.
// Proportional widths run to the last inked column, except that the figures
// all take the widest figure's width, so that columns of numbers line up.
Bytes esi_font(const ArtFile& art, int rows, const EsiMetrics& m) {
    FontHeader h;
    h.ascent = static_cast<int8_t>(m.ascent);
    h.glyph_count = game_font_glyphs;
    h.first_glyph = 0;
    h.proportional = 1;
    h.cell_width = static_cast<int8_t>(m.cell_width);
    h.height = static_cast<int8_t>(rows);
    h.row_bytes = 1;
    h.glyph_bytes = static_cast<uint16_t>(rows);
    h.space_width = static_cast<int8_t>(m.space_width);
    h.char_gap = 1;
    h.line_gap = 1;
    Bytes glyphs;
    int figure_width = 0;
    for (int g = 0; g < game_font_glyphs; ++g) {
        const Canvas& c = glyph_grid(art, first_code + g);
        int first, last;
        ink_columns(c, &first, &last);
        h.widths[static_cast<std::size_t>(g)] = static_cast<int8_t>(last + 1);
        if (first_code + g >= '0' && first_code + g <= '9' && last + 1 > figure_width) {
            figure_width = last + 1;
        }
        for (int y = 0; y < rows; ++y) {
            uint8_t row = 0;
            for (int x = 0; x < 8; ++x) {
                uint8_t v = c.at(x, y);
                if (v >= 1 && v <= 3) row = static_cast<uint8_t>(row | (0x80 >> x));
            }
            glyphs.push_back(row);
        }
    }
    for (int code = '0'; code <= '9'; ++code) {
        h.widths[static_cast<std::size_t>(code - first_code)] = static_cast<int8_t>(figure_width);
    }
    h.widths[0] = static_cast<int8_t>(m.space_width);
    Bytes out(font_header_bytes);
    font_header_to_bytes(h, out.data());
    for (std::size_t k = 0; k < glyphs.size(); ++k) {
        out.push_back(
            static_cast<uint8_t>(glyphs[k] ^ font_scramble_key[k % font_scramble_key.size()]));
    }
    return out;
}

int mono_columns(int) {
    return 8;
}

}  // namespace

void build_fonts(ArtBuild& build) {
    const ArtFile& mono = build.art("fonts/mono.art");
    const ArtFile& micprint = build.art("fonts/micprint.art");
    build.write("mono.dat", game_font(mono, 8, mono_columns));
    build.write("micprint.dat", game_font(micprint, 6, micprint_columns));
    build.write("small.dat", category_font(build.art("fonts/small.art")));
    // Capitals stand on the rows above the baseline row, descenders on it.
    build.write("mono.esi", esi_font(mono, 8, {7, 9, 3}));
    build.write("micprint.esi", esi_font(micprint, 6, {5, 6, 2}));
}

}  // namespace zvart
