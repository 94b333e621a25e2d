#include "title_art.h"

#include "text_art.h"

namespace zvart::titles {

namespace {

// Pairs of display letters set closer than their ink would put them (in
// half-size pixels), where one letter's empty corner meets the other's bar.
int kerning(char left, char right) {
    std::string pair{left, right};
    if (pair == "LT" || pair == "TA" || pair == "AT" || pair == "LV") return -2;
    if (pair == "TR" || pair == "RT" || pair == "VA" || pair == "AV") return -1;
    return 0;
}

}  // namespace

// A word in display letters: yellow faces over a red depth falling to the
// lower right, a black seam between face and depth, the whole ringed in
// green, on clear pixels.
Canvas display_word(const TitleArt& art, const std::string& text, int depth) {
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

void centre_word(Canvas& c, const TitleArt& art, const std::string& text, int y, int depth) {
    Canvas word = display_word(art, text, depth);
    c.blit(word, (c.w - word.w) / 2, y);
}

void caption(Canvas& c, const TitleArt& art, const std::string& text, int y, uint8_t colour) {
    draw_text_centred(c, art.print, c.w / 2, y, text, {colour, 1, false, 0});
}

// The announcement frame: a green rule studded with yellow lights, a red
// rule inside it, and sparkles at the corners.
void title_frame(Canvas& c, const TitleArt& art) {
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

}  // namespace zvart::titles
