// The picture builders: each turns its part of data/art into data files.
// They live beside their art in data/art; `build_all` runs them in order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "art_build.h"

namespace zvart {

void build_fonts(ArtBuild& build);           // mono, micprint, small .dat; the .esi fonts
void build_title_pictures(ArtBuild& build);  // zlogo, dj, dd, final, champ
void build_board_parts(ArtBuild& build);     // bd1, bd2, mon1, mon2
void build_big_figures(ArtBuild& build);     // num1, num2

// One frame of a character's animation: where its image block lies in the
// animation file and where it goes relative to the character picture.
struct FrameEntry {
    int offset;
    int x;
    int y;
};
using FrameTable = std::array<std::array<FrameEntry, 12>, 8>;
// zg1 and zol1..zol8; returns the frame table of the eight pictures.
FrameTable build_characters(ArtBuild& build);

inline void build_all(ArtBuild& build) {
    build_fonts(build);
    build_title_pictures(build);
    build_board_parts(build);
    build_big_figures(build);
    build_characters(build);
}

}  // namespace zvart
