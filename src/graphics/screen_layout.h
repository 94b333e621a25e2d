// Where a pixel lies in CGA screen memory, shared by the drawing operations
// and the image blocks. Internal to the graphics library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace screen_layout {

inline constexpr int row_bytes = 80;
inline constexpr int odd_bank_offset = 0x2000;
inline constexpr int memory_bytes = static_cast<int>(platform::cga_memory_bytes);

// The screen memory bound by graphics_init (or found on first use).
uint8_t* screen();

// Bits a pixel in `mode`: 2 in modes up to 5, 1 above.
inline int bits_per_pixel(int mode) {
    return mode <= 5 ? 2 : 1;
}

// Offset of the first byte of pixel row y. Floor division keeps rows above
// the screen (negative y) in their own bank, as the layout would place them.
inline int row_offset(int y) {
    return ((y & 1) ? odd_bank_offset : 0) + row_bytes * (y >> 1);
}

// True when the byte at `offset` lies inside screen memory.
inline bool on_screen(int offset) {
    return offset >= 0 && offset < memory_bytes;
}

}  // namespace screen_layout
