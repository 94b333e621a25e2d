// champ.dat: the heading of the champions list, 80 bytes x 56 lines (the
// whole width, 56 lines), drawn at the top of the list's screen.
#include "title_art.h"

namespace zvart::titles {

Canvas champions_heading(const TitleArt& art) {
    Canvas c(320, 56, black);
    const Canvas& cup = art.ornaments.canvas("cup");
    c.blit(cup, 8, 4);
    c.blit(flip_horizontal(cup), 320 - 8 - cup.w, 4);
    caption(c, art, "ZOLTRIVA!", 2, red);
    centre_word(c, art, "CHAMPIONS", 14, 4);
    c.hline(56, 53, 208, green);
    return c;
}

}  // namespace zvart::titles
