// The full pictures, each shown alone on a cleared screen in the colour
// setting (4, 0, 16), and the champions heading: one source file each
// beside this one, their shared pieces in title_art.cpp.
#include "builders.h"
#include "title_art.h"

namespace zvart {

void build_title_pictures(ArtBuild& build) {
    titles::TitleArt art{build.art("titles/letters.art"), build.art("titles/ornaments.art"),
                         build.art("fonts/mono.art")};
    Bytes logo_bytes = encode_raw_picture(titles::logo(art));
    if (logo_bytes[2590] != 0 || logo_bytes[2591] != 0) {
        fail("zlogo.dat: the logo's last 8 pixels must be black, the file leaves them out");
    }
    logo_bytes.resize(2590);
    build.write("zlogo.dat", logo_bytes);
    build.write("dj.dat", encode_raw_picture(titles::double_round(art)));
    build.write("dd.dat", encode_raw_picture(titles::bonus_wager(art)));
    build.write("final.dat", encode_raw_picture(titles::final_round(art)));
    build.write("champ.dat", encode_raw_picture(titles::champions_heading(art)));
}

}  // namespace zvart
