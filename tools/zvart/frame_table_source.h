// The characters' frame table as C++ source for the game, so that the
// offsets the game uses are always those of the files this tool writes.
#pragma once

#include <string>

#include "builders.h"

namespace zvart {

void write_frame_table_source(const FrameTable& table, const std::string& path);

}  // namespace zvart
