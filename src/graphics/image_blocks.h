// Image blocks: a screen rectangle packed into a caller's byte buffer, saved
// from the screen and drawn back anywhere, combined with the screen bits.
//
// Layout: width in bits (2 bytes, little-endian; pixel width x 2 in modes 4
// and 5, x 1 in mode 6), height in rows (2 bytes), then the rows, top first,
// ceil(width / 8) bytes each, the first pixel in the most significant bits.
#pragma once

#include <cstddef>
#include <cstdint>

// A block is a plain byte buffer in the layout above.
using ImageBlock = uint8_t;

inline constexpr std::size_t image_block_header_bytes = 4;

// How restore_block combines each block bit with the screen bit under it.
inline constexpr int block_op_xor = 0;
inline constexpr int block_op_copy = 1;
inline constexpr int block_op_not = 2;
inline constexpr int block_op_or = 3;
inline constexpr int block_op_and = 4;

// Bytes a block of width_px x height pixels takes in `mode` (2 bits a pixel
// up to mode 5, 1 above): 4 + height x ceil(bits / 8).
constexpr std::size_t image_block_bytes(int width_px, int height, int mode = 4) {
    int bits = width_px * (mode <= 5 ? 2 : 1);
    return image_block_header_bytes +
           static_cast<std::size_t>(height) * static_cast<std::size_t>((bits + 7) / 8);
}

// Copies the rectangle (x1, y1)-(x2, y2), corners included, into `block`,
// which must hold image_block_bytes of it.
void save_block(int x1, int y1, int x2, int y2, ImageBlock* block);
// Draws `block` with its top-left pixel at (x, y), each covered screen bit
// becoming the block_op result; the bits around it keep their values.
// `block_bytes` is what the buffer holds from `block` on: only the whole rows
// inside it are drawn, whatever the block's header claims (a block read from
// a damaged file draws what is there, or nothing).
void restore_block(int x, int y, const ImageBlock* block, std::size_t block_bytes, int block_op);
