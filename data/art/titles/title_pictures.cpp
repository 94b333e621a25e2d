// The full pictures, each shown alone on a cleared screen in the colour
// setting (4, 0, 16): 0 black, 1 light green, 2 light red, 3 yellow.
//
//   zlogo.dat  the title logo, 54 bytes x 48 lines (the file stops two bytes
//              short of the picture, so its last 8 pixels must be black)
//   dj.dat     the double round's title, 56 bytes x 104 lines
//   dd.dat     the bonus wager announcement, 42 bytes x 104 lines
//   final.dat  the final round's title, 54 bytes x 104 lines
//   champ.dat  the champions list's heading, 80 bytes x 56 lines
//
// The big words are letters.art doubled, with a red depth and a green rim;
// the ornaments come from ornaments.art, small print from the game font.
#include <string>

#include "builders.h"
#include "font_art.h"
#include "text_art.h"

namespace zvart {

namespace {

constexpr uint8_t black = 0, green = 1, red = 2, yellow = 3;

struct Art {
    const ArtFile& letters;
    const ArtFile& ornaments;
    const ArtFile& print;  // game font 0
};

// Pairs of display letters set closer than their ink would put them (in
// half-size pixels), where one letter's empty corner meets the other's bar.
int kerning(char left, char right) {
    std::string pair{left, right};
    if (pair == "LT" || pair == "TA" || pair == "AT" || pair == "LV") return -2;
    if (pair == "TR" || pair == "RT" || pair == "VA" || pair == "AV") return -1;
    return 0;
}

// A word in display letters: yellow faces over a red depth falling to the
// lower right, a black seam between face and depth, the whole ringed in
// green, on clear pixels.
Canvas display_word(const Art& art, const std::string& text, int depth) {
    TextStyle face{yellow, 2, true, 6};
    Canvas small(text_width(art.letters, text, face) + 2, 16, clear_px);
    int x = 1;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (k > 0) x += kerning(text[k - 1], text[k]);
        x = draw_text(small, art.letters, x, 1, std::string(1, text[k]), face);
    }
    Canvas big = scale2x(small);
    Canvas solid(big.w + depth, big.h + depth, clear_px);
    for (int d = depth; d >= 0; --d) solid.blit(big, d, d);
    solid.recolour(yellow, red);
    Canvas out(solid.w, solid.h, clear_px);
    out.blit(outline(solid, green, true), 0, 0);
    out.blit(solid, 0, 0);
    Canvas seam = outline(big, black, true);
    for (int y = 0; y < out.h; ++y) {
        for (int i = 0; i < out.w; ++i) {
            if (seam.at(i, y) == black && solid.at(i, y) == red) out.set(i, y, black);
        }
    }
    out.blit(big, 0, 0);
    return out;
}

void centre_word(Canvas& c, const Art& art, const std::string& text, int y, int depth) {
    Canvas word = display_word(art, text, depth);
    c.blit(word, (c.w - word.w) / 2, y);
}

void caption(Canvas& c, const Art& art, const std::string& text, int y, uint8_t colour) {
    draw_text_centred(c, art.print, c.w / 2, y, text, {colour, 1, false, 0});
}

// The announcement frame: a green rule studded with yellow lights, a red
// rule inside it, and sparkles at the corners.
void title_frame(Canvas& c, const Art& art) {
    c.frame(1, 1, c.w - 2, c.h - 2, green);
    c.frame(3, 3, c.w - 6, c.h - 6, red);
    for (int x = 8; x < c.w - 8; x += 6) {
        c.set(x, 1, yellow);
        c.set(x, c.h - 2, yellow);
    }
    for (int y = 8; y < c.h - 8; y += 6) {
        c.set(1, y, yellow);
        c.set(c.w - 2, y, yellow);
    }
    for (int x : {0, c.w - 1}) {
        for (int y : {0, c.h - 1}) c.set(x, y, black);
    }
    const Canvas& s = art.ornaments.canvas("sparkle");
    for (int x : {0, c.w - s.w}) {
        for (int y : {0, c.h - s.h}) c.blit(s, x, y);
    }
}

Canvas logo(const Art& art) {
    Canvas c(216, 48, black);
    Canvas word = display_word(art, "ZOLTRIVA!", 3);
    int x = (c.w - word.w) / 2;
    c.blit(word, x, 6);
    // A bar under the word, tapering at both ends.
    for (int row = 0; row < 3; ++row) {
        uint8_t colour = row == 0 ? yellow : row == 1 ? red : green;
        c.hline(x + 10 + 6 * row, 41 + row, word.w - 20 - 12 * row, colour);
    }
    const Canvas& s = art.ornaments.canvas("sparkle");
    const Canvas& t = art.ornaments.canvas("twinkle");
    c.blit(s, 4, 2);
    c.blit(t, 198, 1);
    c.blit(t, 12, 36);
    c.blit(art.ornaments.canvas("dot"), 190, 38);
    return c;
}

Canvas double_round(const Art& art) {
    Canvas c(224, 104, black);
    title_frame(c, art);
    centre_word(c, art, "DOUBLE", 8, 4);
    centre_word(c, art, "ROUND", 44, 4);
    caption(c, art, "ALL VALUES DOUBLED!", 84, green);
    return c;
}

Canvas bonus_wager(const Art& art) {
    Canvas c(168, 104, black);
    title_frame(c, art);
    centre_word(c, art, "BONUS!", 8, 4);
    const Canvas& coin = art.ornaments.canvas("coin");
    c.blit(coin, 18, 46);
    c.blit(coin, c.w - 18 - coin.w, 46);
    caption(c, art, "A HIDDEN", 50, yellow);
    caption(c, art, "CLUE!", 62, yellow);
    caption(c, art, "MAKE YOUR WAGER", 84, green);
    return c;
}

Canvas final_round(const Art& art) {
    Canvas c(216, 104, black);
    title_frame(c, art);
    centre_word(c, art, "FINAL", 8, 4);
    centre_word(c, art, "ROUND", 44, 4);
    caption(c, art, "ONE CLUE, ONE WAGER", 84, green);
    return c;
}

Canvas champions_heading(const Art& art) {
    Canvas c(320, 56, black);
    const Canvas& cup = art.ornaments.canvas("cup");
    c.blit(cup, 8, 4);
    c.blit(flip_horizontal(cup), 320 - 8 - cup.w, 4);
    caption(c, art, "ZOLTRIVA!", 2, red);
    centre_word(c, art, "CHAMPIONS", 14, 4);
    c.hline(56, 53, 208, green);
    return c;
}

}  // namespace

void build_title_pictures(ArtBuild& build) {
    Art art{build.art("titles/letters.art"), build.art("titles/ornaments.art"),
            build.art("fonts/mono.art")};
    Bytes logo_bytes = encode_raw_picture(logo(art));
    if (logo_bytes[2590] != 0 || logo_bytes[2591] != 0) {
        fail("zlogo.dat: the logo's last 8 pixels must be black, the file leaves them out");
    }
    logo_bytes.resize(2590);
    build.write("zlogo.dat", logo_bytes);
    build.write("dj.dat", encode_raw_picture(double_round(art)));
    build.write("dd.dat", encode_raw_picture(bonus_wager(art)));
    build.write("final.dat", encode_raw_picture(final_round(art)));
    build.write("champ.dat", encode_raw_picture(champions_heading(art)));
}

}  // namespace zvart
