// Screenshots as PNG files.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes `width` x `height` pixels of 0xRRGGBB, row by row, as an 8-bit RGB
// PNG at `path` (through a temporary file, so a reader never sees half of
// it). The same pixels always give the same bytes. False on failure.
bool write_png(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace platform
