// Screenshots as PNG files.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Writes `width` x `height` pixels of 0xRRGGBB, row by row, as an 8-bit RGB
// PNG at `path` (through a temporary file, so a reader never sees half of
// it; a link at `path` is written through, anything else but a regular
// file refused). The same pixels always give the same bytes. "" when
// written, else why not ("not a regular file", "No space left on device").
std::string write_png(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace platform
