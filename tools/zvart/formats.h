// The byte layouts the game reads: raw pictures (even lines first, then odd
// lines, four pixels a byte), image blocks (a header of width in bits and
// rows, then the rows packed from the top) and game-font glyphs (8 pixels
// wide, both bits set for ink), and their way back to pixels for the PNG
// renders.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace zvart {

using Bytes = std::vector<uint8_t>;

// `picture` must be a multiple of 4 pixels wide and an even number of lines.
Bytes encode_raw_picture(const Canvas& picture);
Canvas decode_raw_picture(const uint8_t* data, int width_bytes, int lines);

// A mode-4 image block of the picture: 2 bits a pixel.
Bytes encode_image_block(const Canvas& picture);
// Returns the block's size in bytes through `size` (header included).
Canvas decode_image_block(const uint8_t* data, std::size_t available, std::size_t* size);
inline std::size_t image_block_size(int width_px, int height) {
    return 4 + static_cast<std::size_t>(height) * static_cast<std::size_t>((2 * width_px + 7) / 8);
}

// A glyph of a game font: 8 pixels wide, `rows` high (even); any pixel that
// is not 0 is ink.
Bytes encode_game_glyph(const Canvas& glyph);
Canvas decode_game_glyph(const uint8_t* data, int rows);

void append(Bytes& to, const Bytes& from);

}  // namespace zvart
