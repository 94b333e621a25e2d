// bd1.dat, bd2.dat: the board parts of each round (9,200 bytes of raw
// pictures, see pictures/picture_store.h for the offsets), and mon1.dat,
// mon2.dat: the value labels for a monochrome display (480 bytes).
//
// Colour setting (4, 1, 17): 0 blue, 1 light cyan, 2 light magenta, 3 white.
// The board inverts a chosen column with XOR 0x55 (blue and cyan swap, so do
// magenta and white), so every piece reads in both states. Category labels
// are drawn later, by the game, as white-on-blue blocks: the boxes and menu
// entries keep a blue inside where the labels go.
#include <string>

#include "builders.h"
#include "pictures/picture_store.h"
#include "text_art.h"

namespace zvart {

namespace {

constexpr uint8_t blue = 0, cyan = 1, magenta = 2, white = 3;

// A box of the board: a cyan frame with cut corners inside a one-pixel blue
// margin, a white light on its top edge and a magenta shade along the
// bottom, so that rows of boxes read as separate panels.
Canvas board_box(int w, int h) {
    Canvas c(w, h, blue);
    c.hline(2, 1, w - 4, cyan);
    c.hline(2, h - 2, w - 4, cyan);
    c.vline(1, 2, h - 4, cyan);
    c.vline(w - 2, 2, h - 4, cyan);
    c.hline(3, 2, w - 6, white);
    c.hline(3, h - 3, w - 6, magenta);
    c.vline(w - 3, 3, h - 6, magenta);
    return c;
}

// The category header: magenta rules above and below the band of lines 8
// to 23 where the two label lines go.
Canvas category_box() {
    Canvas c = board_box(48, 32);
    c.hline(5, 5, 38, magenta);
    c.hline(5, 26, 38, magenta);
    return c;
}

// A menu entry (and the blank patch that hides one): a plain cyan frame.
Canvas menu_entry() {
    Canvas c(48, 18, blue);
    c.hline(2, 0, 44, cyan);
    c.hline(2, 17, 44, cyan);
    c.vline(1, 1, 16, cyan);
    c.vline(46, 1, 16, cyan);
    return c;
}

// A key cap with its digit: white face, magenta side, blue legend.
void key_cap(Canvas& c, const ArtFile& font, int centre, int y, char key) {
    int x = centre - 6;
    c.fill(x + 1, y, 11, 10, white);
    c.vline(x, y + 1, 8, white);
    c.vline(x + 12, y + 1, 9, magenta);
    c.hline(x + 1, y + 10, 11, magenta);
    c.set(x + 12, y, blue);
    draw_text_centred(c, font, centre, y + 2, std::string(1, key), {blue, 1, true, 3});
}

// The bulbs of the side borders, continued down beside the menus.
void bulb_columns(Canvas& c, const Canvas& tile, int from_y) {
    for (int y = from_y; y < c.h; y += tile.h) {
        for (int x : {0, 4, 8, 12, 304, 308, 312, 316}) c.blit(tile, x, y);
    }
}

std::string dollars(int value) {
    return std::string("$").append(std::to_string(value));
}

struct Fonts {
    const ArtFile& small;    // the category font's glyphs
    const ArtFile& figures;  // the value figures (board.art)
};

// A value label covers lines 8 to 15 of its clue box, frame included.
Canvas value_label(const Fonts& f, int value, bool mono) {
    Canvas c = board_box(48, 24).crop(0, 8, 48, 8);
    std::string text = dollars(value);
    TextStyle face{white, 1, false, 0};
    int x = 24 - text_width(f.figures, text, face) / 2;
    if (!mono) draw_text(c, f.figures, x + 1, 1, text, {magenta, 1, false, 0});
    draw_text(c, f.figures, x, 0, text, face);
    return c;
}

Canvas category_menu(const Fonts& f, const Canvas& tile) {
    Canvas c(320, 32, blue);
    bulb_columns(c, tile, 0);
    for (int k = 0; k < 6; ++k) {
        c.blit(menu_entry(), 16 + 48 * k, 0);
        key_cap(c, f.small, 40 + 48 * k, 20, static_cast<char>('1' + k));
    }
    return c;
}

Canvas value_menu(const Fonts& f, const Canvas& tile, const Canvas& pointer, int round) {
    Canvas c(320, 32, blue);
    bulb_columns(c, tile, 0);
    TextStyle caption{cyan, 1, true, 3};
    draw_text_centred(c, f.small, 38, 2, "PICK A", caption);
    draw_text_centred(c, f.small, 38, 10, "VALUE", caption);
    c.blit(pointer, 36, 21);
    for (int r = 0; r < 5; ++r) {
        int centre = 88 + 48 * r;
        c.blit(menu_entry(), 64 + 48 * r, 0);
        int value = (r + 1) * 100 * (round + 1);
        std::string text = dollars(value);
        TextStyle face{white, 1, false, 0};
        int x = centre - text_width(f.figures, text, face) / 2;
        draw_text(c, f.figures, x + 1, 6, text, {magenta, 1, false, 0});
        draw_text(c, f.figures, x, 5, text, face);
        key_cap(c, f.small, centre, 20, static_cast<char>('1' + r));
    }
    return c;
}

// The four phrase keys, two to a line, each with its family of phrases.
Canvas phrase_menu(const Fonts& f, const Canvas& tile) {
    Canvas c(320, 32, blue);
    bulb_columns(c, tile, 0);
    c.hline(18, 0, 284, cyan);
    c.hline(18, 31, 284, cyan);
    c.vline(17, 1, 30, cyan);
    c.vline(302, 1, 30, cyan);
    c.vline(160, 3, 26, magenta);
    const char* phrases[4] = {"WHAT IS / ARE", "WHAT WAS", "WHO IS / ARE", "WHO WAS / WERE"};
    for (int k = 0; k < 4; ++k) {
        int x = k % 2 == 0 ? 26 : 168;
        int y = k < 2 ? 3 : 17;
        key_cap(c, f.small, x + 6, y, static_cast<char>('1' + k));
        draw_text(c, f.small, x + 18, y + 2, phrases[k], {white, 1, true, 3});
    }
    return c;
}

Bytes board_parts(const Fonts& f, const Canvas& tile, const Canvas& pointer, int round) {
    Bytes out;
    Canvas border(4, 152);
    for (int y = 0; y < 152; y += tile.h) border.blit(tile, 0, y);
    append(out, encode_raw_picture(border));
    append(out, encode_raw_picture(category_box()));
    append(out, encode_raw_picture(board_box(48, 24)));
    for (int r = 0; r < 5; ++r) {
        append(out, encode_raw_picture(value_label(f, (r + 1) * 100 * (round + 1), false)));
    }
    append(out, encode_raw_picture(category_menu(f, tile)));
    append(out, encode_raw_picture(value_menu(f, tile, pointer, round)));
    append(out, encode_raw_picture(menu_entry()));
    append(out, encode_raw_picture(phrase_menu(f, tile)));
    return out;
}

Bytes mono_labels(const Fonts& f, int round) {
    Bytes out;
    for (int r = 0; r < 5; ++r) {
        append(out, encode_raw_picture(value_label(f, (r + 1) * 100 * (round + 1), true)));
    }
    return out;
}

}  // namespace

void build_board_parts(ArtBuild& build) {
    const ArtFile& art = build.art("board/board.art");
    Fonts f{build.art("fonts/small.art"), art};
    const Canvas& tile = art.canvas("side_border");
    const Canvas& pointer = art.canvas("pointer");
    build.write("bd1.dat", board_parts(f, tile, pointer, 0));
    build.write("bd2.dat", board_parts(f, tile, pointer, 1));
    build.write("mon1.dat", mono_labels(f, 0));
    build.write("mon2.dat", mono_labels(f, 1));
}

}  // namespace zvart
