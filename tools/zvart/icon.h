// The program's icon for the desktop: the 16 x 16 master of
// data/art/icon/icon.art, scaled by whole pixels (nearest neighbour, never
// blurred) into the icon theme's sizes.
#pragma once

#include <string>

namespace zvart {

// Writes OUT_DIR/NxN/apps/zoltriva.png for N = 16, 32, 48, 64, 128, 256.
void write_icons(const std::string& art_dir, const std::string& out_dir);

}  // namespace zvart
