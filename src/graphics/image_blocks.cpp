// Saving and drawing image blocks a byte at a time: each stored byte is
// shifted by the rectangle's bit offset within its first screen byte and
// merged into at most two screen bytes under masks.
#include "graphics/image_blocks.h"

#include <cstddef>

#include "graphics/screen_layout.h"
#include "graphics/video.h"

namespace {

// Where a block's rows start on the screen and how its bits line up.
struct Placement {
    int first_byte;  // byte of the left pixel within its row
    int bit_shift;   // bits before the left pixel in that byte, from bit 7
};

Placement place(int x, int mode) {
    if (screen_layout::bits_per_pixel(mode) == 2) return {x >> 2, 2 * (x & 3)};
    return {x >> 3, x & 7};
}

uint8_t screen_byte(const uint8_t* screen, int offset) {
    return screen_layout::on_screen(offset) ? screen[offset] : 0;
}

uint16_t read_u16(const ImageBlock* block, int at) {
    return static_cast<uint16_t>(block[at] | (block[at + 1] << 8));
}

void write_u16(ImageBlock* block, int at, int value) {
    block[at] = static_cast<uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// The most significant `bits` of a byte (1..8).
uint8_t leading_mask(int bits) {
    return static_cast<uint8_t>(0xFF << (8 - bits));
}

uint8_t combine(uint8_t screen, uint8_t block, int block_op) {
    switch (block_op) {
        case block_op_xor:
            return static_cast<uint8_t>(screen ^ block);
        case block_op_copy:
            return block;
        case block_op_not:
            return static_cast<uint8_t>(~block);
        case block_op_or:
            return static_cast<uint8_t>(screen | block);
        default:
            return static_cast<uint8_t>(screen & block);
    }
}

// The covered bits (mask) of one screen byte take the block_op result.
void merge(uint8_t* screen, int offset, uint8_t bits, uint8_t mask, int block_op) {
    if (mask == 0 || !screen_layout::on_screen(offset)) return;
    uint8_t old = screen[offset];
    screen[offset] = static_cast<uint8_t>((old & ~mask) | (combine(old, bits, block_op) & mask));
}

// How many whole rows of a block's data lie inside its `block_bytes` (at
// least its header).
int rows_inside(int height, int stored_bytes, std::size_t block_bytes) {
    const std::size_t room =
        (block_bytes - image_block_header_bytes) / static_cast<std::size_t>(stored_bytes);
    return room < static_cast<std::size_t>(height) ? static_cast<int>(room) : height;
}

}  // namespace

void save_block(int x1, int y1, int x2, int y2, ImageBlock* block) {
    int mode = get_video_mode();
    int width_bits = (x2 - x1 + 1) * screen_layout::bits_per_pixel(mode);
    int height = y2 - y1 + 1;
    write_u16(block, 0, width_bits);
    write_u16(block, 2, height);
    if (width_bits <= 0 || height <= 0) return;
    const uint8_t* screen = screen_layout::screen();
    Placement at = place(x1, mode);
    int stored_bytes = (width_bits + 7) / 8;
    int last_bits = width_bits - 8 * (stored_bytes - 1);
    ImageBlock* out = block + image_block_header_bytes;
    for (int row = 0; row < height; ++row) {
        int p = screen_layout::row_offset(y1 + row) + at.first_byte;
        for (int j = 0; j < stored_bytes; ++j) {
            int value = screen_byte(screen, p + j) << at.bit_shift;
            if (at.bit_shift > 0) value |= screen_byte(screen, p + j + 1) >> (8 - at.bit_shift);
            uint8_t keep = j + 1 == stored_bytes ? leading_mask(last_bits) : 0xFF;
            *out++ = static_cast<uint8_t>(value & keep);
        }
    }
}

void restore_block(int x, int y, const ImageBlock* block, std::size_t block_bytes, int block_op) {
    if (block_op < block_op_xor || block_op > block_op_and) return;  // not a way to draw
    if (block_bytes < image_block_header_bytes) return;
    int mode = get_video_mode();
    int width_bits = read_u16(block, 0);
    if (width_bits == 0) return;
    uint8_t* screen = screen_layout::screen();
    Placement at = place(x, mode);
    int stored_bytes = (width_bits + 7) / 8;
    int last_bits = width_bits - 8 * (stored_bytes - 1);
    // A header read from a file may claim more rows than its buffer holds.
    int height = rows_inside(read_u16(block, 2), stored_bytes, block_bytes);
    const ImageBlock* in = block + image_block_header_bytes;
    for (int row = 0; row < height; ++row) {
        int p = screen_layout::row_offset(y + row) + at.first_byte;
        for (int j = 0; j < stored_bytes; ++j) {
            uint8_t mask = j + 1 == stored_bytes ? leading_mask(last_bits) : 0xFF;
            uint8_t bits = *in++;
            merge(screen, p + j, static_cast<uint8_t>(bits >> at.bit_shift),
                  static_cast<uint8_t>(mask >> at.bit_shift), block_op);
            if (at.bit_shift > 0) {
                int back = 8 - at.bit_shift;
                merge(screen, p + j + 1, static_cast<uint8_t>(bits << back),
                      static_cast<uint8_t>(mask << back), block_op);
            }
        }
    }
}
