// PNG renders of the data files, for people to look at.
#pragma once

#include <cstdint>
#include <string>

#include "canvas.h"

namespace zvart {

// The two colour settings of the game: pixel values 0..3 as RGB.
struct Palette {
    uint32_t rgb[4];
};
// Mode 4, palette 0, intensity (colour value 16): black, light green, light
// red, yellow. Used for the title pictures, the logo and the podium screens.
inline constexpr Palette palette_podium = {{0x000000, 0x55FF55, 0xFF5555, 0xFFFF55}};
// Mode 4, palette 1, blue background (colour value 17): blue, light cyan,
// light magenta, white. Used for the board, the menus and the big figures.
inline constexpr Palette palette_board = {{0x0000AA, 0x55FFFF, 0xFF55FF, 0xFFFFFF}};
// Paper colour of the sheets between pictures (not a CGA colour, so frames of
// the pictures stay visible).
inline constexpr uint32_t sheet_rgb = 0x606060;

// What clear pixels become: the sheet colour (review sheets) or
// transparent (the program's icon).
enum class ClearPixels { sheet, transparent };

// Writes the canvas, each pixel a `scale` x `scale` square. Stops the tool
// on failure.
void write_png(const std::string& path, const Canvas& canvas, const Palette& palette, int scale,
               ClearPixels clear = ClearPixels::sheet);

}  // namespace zvart
