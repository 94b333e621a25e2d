// zvart: the picture and font tool.
//
//   zvart build ART_DIR GAME_DIR          make every picture and font file
//   zvart frames ART_DIR OUT.cpp          write the characters' frame table
//   zvart render ART_DIR GAME_DIR PNG_DIR [SCALE]
//                                         draw every data file as PNG sheets
//   zvart icons ART_DIR OUT_DIR SIZE...   the program's icon at each size
//   zvart web-icons ART_DIR OUT_DIR       the web page's icons and favicon
//
// A problem in the art stops the tool with a message and status 1.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "art_build.h"
#include "builders.h"
#include "frame_table_source.h"
#include "icon.h"
#include "render.h"

namespace {

int usage() {
    std::fputs(
        "usage: zvart build ART_DIR GAME_DIR\n"
        "       zvart frames ART_DIR OUT.cpp\n"
        "       zvart render ART_DIR GAME_DIR PNG_DIR [SCALE]\n"
        "       zvart icons ART_DIR OUT_DIR SIZE...\n"
        "       zvart web-icons ART_DIR OUT_DIR\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    std::string command = argv[1];
    if (command == "build" && argc == 4) {
        zvart::ArtBuild build(argv[2], argv[3]);
        zvart::build_all(build);
        return 0;
    }
    if (command == "frames" && argc == 4) {
        zvart::ArtBuild build(argv[2], "");
        zvart::write_frame_table_source(zvart::build_characters(build), argv[3]);
        return 0;
    }
    if (command == "render" && (argc == 5 || argc == 6)) {
        int scale = argc == 6 ? std::atoi(argv[5]) : 3;
        if (scale < 1 || scale > 16) return usage();
        zvart::render_all(argv[2], argv[3], argv[4], scale);
        return 0;
    }
    if (command == "icons" && argc >= 5) {
        std::vector<int> sizes;
        for (int k = 4; k < argc; ++k) sizes.push_back(std::atoi(argv[k]));
        zvart::write_icons(argv[2], argv[3], sizes);
        return 0;
    }
    if (command == "web-icons" && argc == 4) {
        zvart::write_web_icons(argv[2], argv[3]);
        return 0;
    }
    return usage();
}
