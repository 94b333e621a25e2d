/*
 * Reads the files of a game directory, decodes their bytes into canvases and writes them as PNGs,
 * together with a few composed previews. A Renderer carries the directories and the scale; each
 * render function reads through it, gathers its pictures on a Sheet or one Canvas, and hands the
 * result back to it for writing. render_all runs these functions one after another, and they share
 * nothing but that Renderer. The character sheets also need the art directory, because the places
 * of their frames come from a table built from the art and not from the game files.
 */
#include "render.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "art_build.h"
#include "builders.h"
#include "data_files.h"
#include "formats.h"
#include "graphics/font_files.h"
#include "pictures/character_frames.h"
#include "pictures/picture_store.h"
#include "png_out.h"
#include "sheet.h"

namespace zvart {

namespace {

struct Renderer {
    std::string game_dir;
    std::string png_dir;
    int scale;

    // Goes to fail when the file cannot be opened or has the wrong size. Callers take fixed
    // offsets into the result without checking them again, so the size has to be settled here.
    Bytes read(const char* name) const {
        std::ifstream in(game_dir + "/" + name, std::ios::binary);
        if (!in) fail(game_dir + "/" + name + ": cannot be read");
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t want = data_file_bytes(name);
        // An expected size of 0 switches the size check off, so a file of such a name is taken at
        // whatever length it has.
        if (want != 0 && bytes.size() != want) {
            fail(std::string(name) + " is " + std::to_string(bytes.size()) + " bytes, not " +
                 std::to_string(want));
        }
        return bytes;
    }

    // The file name keeps its own extension: "zlogo.dat" becomes "zlogo.dat.png".
    void png(const std::string& name, const Canvas& c, const Palette& p) const {
        write_png(png_dir + "/" + name + ".png", c, p, scale);
    }
};

// The width w counts bytes, not pixels: a 54 by 48 picture takes 2592 bytes. On the screen a byte
// covers four pixels, so an 80-byte menu spans all 320 columns.
Canvas raw_at(const Bytes& b, std::size_t offset, int w, int h) {
    return decode_raw_picture(b.data() + offset, w, h);
}

// A line of sample text in a game font, with the game's own advances.
Canvas game_font_sample(const Bytes& font, int rows, const std::string& text) {
    // Two rows more than the font has, since the glyphs are drawn from row 1 and leave a blank row
    // above and below.
    Canvas out(320, rows + 2, 0);
    int x = 1;
    for (char ch : text) {
        // Glyphs start at the space and take two bytes a row. 'A' is 65, so glyph 33, which in an
        // 8-row font begins at byte 33 * 16 = 528.
        int g = static_cast<unsigned char>(ch) - 32;
        out.blit(decode_game_glyph(font.data() + g * rows * 2, rows), x, 1);
        if (rows == 8) {
            x += ch == ' ' ? 4 : 9;
        } else {
            // In the other font '1' moves on 6 pixels, 'a' 7 because it comes after '?', and 'M' 6
            // + 1 + 2 = 9.
            x += 6 + (ch > '?' ? 1 : 0) + (ch == 'M' || ch == 'W' ? 2 : 0);
        }
    }
    return out;
}

// The parameter rows is both the glyph height and half the byte step from glyph to glyph, and it
// also picks the spacing rule in game_font_sample, so it must match the font named.
void render_game_font(const Renderer& r, const char* name, int rows) {
    Bytes font = r.read(name);
    Sheet sheet(2);
    for (int g = 0; g < 96; ++g) {
        if (g % 16 == 0) sheet.new_row();
        sheet.add(decode_game_glyph(font.data() + g * rows * 2, rows));
    }
    for (const char* line : {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG.",
                             "The quick brown fox jumps over the lazy dog?",
                             "WHO IS $1000 (50%) & \"QUOTES\": 0123456789!"}) {
        sheet.new_row();
        sheet.add(game_font_sample(font, rows, line));
    }
    r.png(name, sheet.compose(), palette_board);
}

void render_category_font(const Renderer& r) {
    Bytes font = r.read("small.dat");
    Sheet sheet(2);
    std::size_t size = 0;
    for (int g = 0; g < 94; ++g) {
        if (g % 16 == 0) sheet.new_row();
        // Each glyph has a slot of 18 bytes, whatever its block really uses, so the position is g
        // * 18 and the size handed back is not needed.
        sheet.add(decode_image_block(font.data() + g * 18, font.size() - g * 18, &size));
    }
    r.png("small.dat", sheet.compose(), palette_board);
}

// Draws a library-font text as the library does: proportional advances.
Canvas esi_sample(const FontHeader& h, const Bytes& glyphs, const std::string& text) {
    Canvas out(320, h.height + 2, 0);
    int x = 1;
    for (char ch : text) {
        // A character the font does not have is skipped without moving x, unlike in
        // draw_library_text, where it still takes up a pitch.
        int g = ch - 32 - h.first_glyph;
        if (g < 0 || g >= h.glyph_count) continue;
        for (int y = 0; y < h.height; ++y) {
            uint8_t row = glyphs[static_cast<std::size_t>(g * h.glyph_bytes + y)];
            for (int i = 0; i < 8; ++i) {
                // One byte is one glyph row with its leftmost pixel in the top bit, so i = 0 tests
                // 0x80 and i = 7 tests 0x01.
                if (row & (0x80 >> i)) out.set(x + i, 1 + y, 3);
            }
        }
        x += h.widths[static_cast<std::size_t>(g)] + h.char_gap;
    }
    return out;
}

void render_library_font(const Renderer& r, const char* name) {
    Bytes file = r.read(name);
    // The header is parsed from the raw bytes, so the file must hold a whole one before
    // font_header_from_bytes sees it.
    if (file.size() < font_header_bytes) fail(std::string(name) + ": too short");
    FontHeader h = font_header_from_bytes(file.data());
    Bytes glyphs(file.begin() + font_header_bytes, file.end());
    // Only the bytes after the header are scrambled. The 14-byte key repeats from the first of
    // them, so k must count from there and not from the start of the file.
    for (std::size_t k = 0; k < glyphs.size(); ++k) glyphs[k] ^= font_scramble_key[k % 14];
    // The loops below trust the counts in the header, so the data has to hold that many glyphs
    // first.
    if (glyphs.size() < static_cast<std::size_t>(h.glyph_count * h.glyph_bytes)) {
        fail(std::string(name) + ": glyph data too short");
    }
    Sheet sheet(2);
    for (int g = 0; g < h.glyph_count; ++g) {
        if (g % 16 == 0) sheet.new_row();
        Canvas c(8, h.height, 0);
        for (int y = 0; y < h.height; ++y) {
            uint8_t row = glyphs[static_cast<std::size_t>(g * h.glyph_bytes + y)];
            for (int i = 0; i < 8; ++i) {
                if (row & (0x80 >> i)) c.set(i, y, 3);
            }
        }
        sheet.add(c);
    }
    for (const char* line :
         {"PRESS ANY KEY....  $ 1,234,567  -300", "The quick brown fox jumps over the lazy dog."}) {
        sheet.new_row();
        sheet.add(esi_sample(h, glyphs, line));
    }
    r.png(name, sheet.compose(), palette_podium);
}

// Raw data is decoded with whatever width and height is given here, so each pair has to match its
// file: a wrong width would shear the picture.
void render_full_pictures(const Renderer& r) {
    Bytes logo = r.read("zlogo.dat");
    logo.resize(2592, 0);  // the file leaves out the picture's last two bytes
    r.png("zlogo.dat", raw_at(logo, 0, 54, 48), palette_podium);
    r.png("dj.dat", raw_at(r.read("dj.dat"), 0, 56, 104), palette_podium);
    r.png("dd.dat", raw_at(r.read("dd.dat"), 0, 42, 104), palette_podium);
    r.png("final.dat", raw_at(r.read("final.dat"), 0, 54, 104), palette_podium);
    r.png("champ.dat", raw_at(r.read("champ.dat"), 0, 80, 56), palette_podium);
}

// A category label line drawn as the board draws it: blocks of the category
// font, 6 or 7 pixels apart, the wide letters a pixel more while there is room.
void draw_label_line(Canvas& screen, const Bytes& small, const std::string& line, int x, int y) {
    // The same wide letters, widths and budget are worked out in board_label_line_fits in
    // tools/zvq/checks.cpp; a change to one needs the same change in the other.
    auto wide = [](char ch) { return ch == 'T' || ch == 'M' || ch == 'N' || ch == 'Y'; };
    int w = 0, n = static_cast<int>(line.size());
    for (char ch : line) w += 6 + (wide(ch) ? 1 : 0);
    int gap = n < 7 ? 2 : 1;
    if (n < 7) w += n;
    // Centres the line in 42 pixels. "WORLD" has 5 plain letters: w = 30 + 5 = 35, so x moves
    // right by 3. "MONTHS" has three wide ones: w = 39 + 6 = 45, and -3 / 2 cuts to -1, so it
    // starts one pixel further left.
    x += (42 - w) / 2;
    // The budget is the number of wide letters that may still take their extra pixel. "WORLD"
    // would have 44 - 35 = 9, while "MONTHS", being over 43, gets none.
    int budget = w <= 43 ? 44 - w : 0;
    std::size_t size = 0;
    for (char ch : line) {
        std::size_t at = static_cast<std::size_t>(ch - 32) * 18;
        Canvas glyph = decode_image_block(small.data() + at, small.size() - at, &size);
        screen.blit(glyph, x, y);
        x += gap + 5;
        // The test for a wide letter must come first, so that plain letters do not use up the
        // budget.
        if (wide(ch) && --budget >= 0) x += 1;
    }
}

// The board as draw_board composes it, with sample category labels, and the
// round's value menu below.
Canvas board_preview(const Bytes& bd, const Bytes& small) {
    namespace bp = board_part;
    // The height makes room for both menus one below the other: the category menu in rows 168 to
    // 199 and the value menu in rows 200 to 231.
    Canvas screen(320, 232, 0);
    Canvas border = raw_at(bd, bp::side_border, 1, 152);
    // The border is one byte, or 4 pixels, wide. Four copies fill 16 pixels on each side and leave
    // 288 between them, which is six columns of 48.
    for (int i = 0; i < 4; ++i) {
        screen.blit(border, 4 * i, 0);
        screen.blit(border, 304 + 4 * i, 0);
    }
    for (int c = 0; c < 6; ++c) {
        screen.blit(raw_at(bd, bp::category_box, 12, 32), 16 + 48 * c, 0);
        // The clue boxes start under the 32-row category box, and five of 24 rows end at 152, the
        // height of the border. The 8-row value label sits 8 rows down in its box.
        for (int row = 0; row < 5; ++row) {
            screen.blit(raw_at(bd, bp::clue_box, 12, 24), 16 + 48 * c, 32 + 24 * row);
            screen.blit(raw_at(bd, bp::value_labels + 96 * static_cast<std::size_t>(row), 12, 8),
                        16 + 48 * c, 40 + 24 * row);
        }
    }
    screen.blit(raw_at(bd, bp::category_menu, 80, 32), 0, 168);
    screen.blit(raw_at(bd, bp::value_menu, 80, 32), 0, 200);
    const char* labels[6][2] = {{"WORLD", "CAPITALS"},   {"POTPOURRI", ""},    {"MOVIES", ""},
                                {"SCIENCE", "& NATURE"}, {"SPORTS", "MONTHS"}, {"TV", "TUNES"}};
    for (int c = 0; c < 6; ++c) {
        for (int line = 0; line < 2; ++line) {
            // Three pixels into the column, which begins at 16 + 48 * c. The copy in the menu goes
            // one pixel further left, and an empty second line draws nothing.
            int x = 19 + 48 * c;
            draw_label_line(screen, small, labels[c][line], x, 8 + 8 * line);
            draw_label_line(screen, small, labels[c][line], x - 1, 170 + 8 * line);
        }
    }
    return screen;
}

// Writes three PNGs for one round: the parts of the board file, the five value labels of the mono
// file, and the composed preview, which also needs small.dat.
void render_board(const Renderer& r, const char* name, const char* mono, const char* preview) {
    namespace bp = board_part;
    Bytes bd = r.read(name);
    Sheet sheet;
    sheet.add(raw_at(bd, bp::side_border, 1, 152));
    sheet.add(raw_at(bd, bp::category_box, 12, 32));
    sheet.add(raw_at(bd, bp::clue_box, 12, 24));
    sheet.add(raw_at(bd, bp::blank_patch, 12, 18));
    Bytes mon = r.read(mono);
    Sheet labels;
    for (std::size_t row = 0; row < 5; ++row) {
        sheet.add(raw_at(bd, bp::value_labels + 96 * row, 12, 8));
        // The mono file holds its labels from byte 0, while the board file has them at an offset.
        // Both step by 12 * 8 = 96 bytes.
        labels.add(raw_at(mon, 96 * row, 12, 8));
    }
    for (std::size_t menu : {bp::category_menu, bp::value_menu, bp::phrase_menu}) {
        sheet.new_row();
        sheet.add(raw_at(bd, menu, 80, 32));
    }
    r.png(name, sheet.compose(), palette_board);
    r.png(mono, labels.compose(), palette_board);
    r.png(preview, board_preview(bd, r.read("small.dat")), palette_board);
}

void render_big_figures(const Renderer& r, const char* name) {
    Bytes num = r.read(name);
    Sheet sheet;
    for (std::size_t k = 0; k < 7; ++k) sheet.add(raw_at(num, k * big_figure_bytes, 14, 64));
    r.png(name, sheet.compose(), palette_board);
}

// A library font as the game loads it: header and unscrambled glyphs.
struct LibraryFont {
    FontHeader h;
    Bytes glyphs;
};

LibraryFont library_font(const Renderer& r, const char* name) {
    Bytes file = r.read(name);
    if (file.size() < font_header_bytes) fail(std::string(name) + ": too short");
    LibraryFont f{font_header_from_bytes(file.data()),
                  Bytes(file.begin() + font_header_bytes, file.end())};
    // Same key and same starting point as in render_library_font.
    for (std::size_t k = 0; k < f.glyphs.size(); ++k) f.glyphs[k] ^= font_scramble_key[k % 14];
    return f;
}

// Text drawn as the game's draw_text does: fixed pitch from x, baseline y.
void draw_library_text(Canvas& c, const LibraryFont& f, const std::string& text, int x, int y,
                       int pitch, uint8_t colour) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        int g = text[k] - 32 - f.h.first_glyph;
        // The position comes from k, so a space or a missing glyph leaves a gap one pitch wide.
        if (text[k] == ' ' || g < 0 || g >= f.h.glyph_count) continue;
        for (int row = 0; row < f.h.height; ++row) {
            uint8_t bits = f.glyphs[static_cast<std::size_t>(g * f.h.glyph_bytes + row)];
            for (int i = 0; i < 8; ++i) {
                if (bits & (0x80 >> i)) {
                    // The glyph's top row lies ascent rows above y, which puts fonts of different
                    // heights on a common baseline.
                    c.set(x + pitch * static_cast<int>(k) + i, y - f.h.ascent + row, colour);
                }
            }
        }
    }
}

// The podium row with three characters, as the podium screen shows it.
Canvas podium_preview(const Bytes& zg1, const int pictures[3]) {
    Canvas screen(320, 200, 0);
    for (int y = 0; y < 72; ++y) {
        for (int x = 0; x < 320; ++x) screen.set(x, y, static_cast<uint8_t>(x % 2));
    }
    Canvas podium = raw_at(zg1, 0, 28, 72);
    for (int s = 0; s < 3; ++s) {
        // A podium is 28 bytes, or 112 pixels, wide but the step is 104, so neighbours overlap by
        // 8 pixels and the third ends exactly at column 320.
        screen.blit(podium, 104 * s, 72);
        // The figure is 48 rows high and drawn from row 24, so it ends at row 72, where the podium
        // begins.
        screen.blit(raw_at(zg1, thumbnails_offset + thumbnail_bytes * pictures[s], 14, 48),
                    32 + 104 * s, 24);
    }
    return screen;
}

Canvas block_at(const Bytes& file, std::size_t offset) {
    std::size_t size = 0;
    Canvas c = decode_image_block(file.data() + offset, file.size() - offset, &size);
    // A size still at 0 after decoding marks a block that did not fit in the bytes left.
    if (size == 0) fail("a frame's image block runs past its file");
    return c;
}

// One sheet per character: its frames alone, each frame drawn over the
// picture at rest, and the pleased and disappointed reactions step by step.
void render_character(const Renderer& r, const Bytes& zg1, const FrameTable& table, int k) {
    // Characters count from 0 here but from 1 in the file names: k = 0 reads zol1.dat.
    std::string name = "zol" + std::to_string(k + 1) + ".dat";
    Bytes file = r.read(name.c_str());
    Canvas rest = raw_at(zg1, thumbnails_offset + thumbnail_bytes * k, 14, 48);
    int shift = character_x_shift(k);
    const CharacterReactions& reactions = character_reactions[k];
    // Finds the highest frame number that either reaction uses, which sets how many frames the
    // sheet shows.
    int last = 0;
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < reaction_steps; ++i) {
            int f = list ? reactions.disappointed_frames[i] : reactions.pleased_frames[i];
            if (f != reaction_end && f > last) last = f;
        }
    }
    // Frames 0 to 2 are shown even when no reaction uses them.
    last = std::max(last, 2);
    Sheet sheet;
    for (int f = 0; f <= last; ++f) sheet.add(block_at(file, table[k][f].offset));
    sheet.new_row();
    for (int f = 0; f <= last; ++f) {
        // A fresh copy of the picture at rest for each frame, so that no frame shows through from
        // the one before.
        Canvas c = rest;
        c.blit(block_at(file, table[k][f].offset), shift + table[k][f].x, table[k][f].y);
        sheet.add(c);
    }
    for (int list = 0; list < 2; ++list) {
        sheet.new_row();
        // Here one canvas is kept through the whole list, so each step is drawn over what earlier
        // steps left. The sheet stores its own copy of every stage.
        Canvas c = rest;
        sheet.add(c);
        for (int i = 0; i < reaction_steps; ++i) {
            int f = list ? reactions.disappointed_frames[i] : reactions.pleased_frames[i];
            if (f == reaction_end) break;
            c.blit(block_at(file, table[k][f].offset), shift + table[k][f].x, table[k][f].y);
            sheet.add(c);
        }
    }
    r.png(name, sheet.compose(), palette_podium);
}

void render_characters(const Renderer& r, const std::string& art_dir) {
    Bytes zg1 = r.read("zg1.dat");
    Sheet sheet;
    sheet.add(raw_at(zg1, 0, 28, 72));
    for (int k = 0; k < 8; ++k) {
        if (k % 4 == 0) sheet.new_row();
        sheet.add(raw_at(zg1, thumbnails_offset + thumbnail_bytes * k, 14, 48));
    }
    r.png("zg1.dat", sheet.compose(), palette_podium);
    // Eight characters have to fill nine seats, so number 4 sits in two of the groups.
    const int men[3] = {0, 1, 2}, mixed[3] = {3, 4, 5}, women[3] = {6, 7, 4};
    LibraryFont names = library_font(r, "mono.esi"), figures = library_font(r, "micprint.esi");
    const char* seat_names[3][3] = {
        {"OLM", "TREVA", "PELIX"}, {"JO", "MARNO", "SUVA"}, {"ZELDA", "ANN", "MAXINE"}};
    const char* scores[3] = {"1200", "-300", "12600"};
    const int* rows[3] = {men, mixed, women};
    for (int k = 0; k < 3; ++k) {
        Canvas screen = podium_preview(zg1, rows[k]);
        for (int s = 0; s < 3; ++s) {
            std::string name = seat_names[k][s];
            int n = static_cast<int>(name.size());
            // Centres the name on column 57 of its seat. At a pitch of 9 half the width is 4n + n
            // / 2: "TREVA" gives 20 + 2 = 22 and starts at 35.
            draw_library_text(screen, names, name, 57 + 104 * s - (4 * n + n / 2), 104, 9, 2);
            draw_library_text(screen, figures, "$", 32 + 104 * s, 80, 6, 3);
            std::string score = scores[s];
            // Aligns the score to the right, ending before column 81 of the seat: "1200" starts at
            // 81 - 24 = 57 and "12600" at 51.
            draw_library_text(screen, figures, score,
                              81 + 104 * s - 6 * static_cast<int>(score.size()), 81, 6, 3);
        }
        r.png("podiums-" + std::to_string(k + 1), screen, palette_podium);
    }
    ArtBuild build(art_dir, "");
    // The offsets in this table are used on the zol files of the game directory, so those files
    // must match the art directory given.
    FrameTable table = build_characters(build);
    for (int k = 0; k < 8; ++k) render_character(r, zg1, table, k);
}

}  // namespace

// The names passed on serve as input and PNG names alike, so each output needs a name of its own
// or it would overwrite another.
void render_all(const std::string& art_dir, const std::string& game_dir, const std::string& png_dir,
                int scale) {
    Renderer r{game_dir, png_dir, scale};
    render_game_font(r, "mono.dat", 8);
    render_game_font(r, "micprint.dat", 6);
    render_category_font(r);
    render_library_font(r, "mono.esi");
    render_library_font(r, "micprint.esi");
    render_full_pictures(r);
    render_board(r, "bd1.dat", "mon1.dat", "board-1");
    render_board(r, "bd2.dat", "mon2.dat", "board-2");
    render_big_figures(r, "num1.dat");
    render_big_figures(r, "num2.dat");
    render_characters(r, art_dir);
}

}  // namespace zvart
