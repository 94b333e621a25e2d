// The program's icon for the desktop: the 16 x 16 master of
// data/art/icon/icon.art, scaled by whole pixels (nearest neighbour, never
// blurred) into the icon theme's sizes.
#pragma once

#include <string>
#include <vector>

namespace zvart {

// Writes OUT_DIR/NxN/apps/zoltriva.png for each N of `sizes_px` (the build
// gives the icon theme's sizes, the list it also installs).
void write_icons(const std::string& art_dir, const std::string& out_dir,
                 const std::vector<int>& sizes_px);

}  // namespace zvart
