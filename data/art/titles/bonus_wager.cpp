// dd.dat: the bonus wager announcement, 42 bytes x 104 lines (168 x 104
// pixels), shown at line 48, byte 18.
#include "title_art.h"

namespace zvart::titles {

Canvas bonus_wager(const TitleArt& art) {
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

}  // namespace zvart::titles
