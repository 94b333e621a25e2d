// final.dat: the final round's title, 54 bytes x 104 lines (216 x 104
// pixels), shown at line 48, byte 13.
#include "title_art.h"

namespace zvart::titles {

Canvas final_round(const TitleArt& art) {
    Canvas c(216, 104, black);
    title_frame(c, art);
    centre_word(c, art, "FINAL", 8, 4);
    centre_word(c, art, "ROUND", 44, 4);
    caption(c, art, "ONE CLUE, ONE WAGER", 84, green);
    return c;
}

}  // namespace zvart::titles
