// zlogo.dat: the title logo "ZOLTRIVA!", 54 bytes x 48 lines (216 x 48
// pixels), shown at line 48, byte 13. The file stops two bytes short of the
// picture, so its last 8 pixels must stay black (the builder checks).
#include "title_art.h"

namespace zvart::titles {

Canvas logo(const TitleArt& art) {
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

}  // namespace zvart::titles
