// dj.dat: the double round's title, 56 bytes x 104 lines (224 x 104
// pixels), shown at line 48, byte 12.
#include "title_art.h"

namespace zvart::titles {

Canvas double_round(const TitleArt& art) {
    Canvas c(224, 104, black);
    title_frame(c, art);
    centre_word(c, art, "DOUBLE", 8, 4);
    centre_word(c, art, "ROUND", 44, 4);
    caption(c, art, "ALL VALUES DOUBLED!", 84, green);
    return c;
}

}  // namespace zvart::titles
