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

// The web page's icons in OUT_DIR: icon-192.png and icon-512.png (the
// master on a transparent ground), icon-maskable-192.png and
// icon-maskable-512.png (on an opaque black tile with the master inside
// the middle 50 %, within the safe circle that any mask leaves), and the
// 32 px favicon.png.
void write_web_icons(const std::string& art_dir, const std::string& out_dir);

}  // namespace zvart
