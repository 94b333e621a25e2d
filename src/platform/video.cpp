// CGA screen memory and the video BIOS: mode, colour-select register and
// the RGB colours the screen shows.
#include <array>
#include <cstring>

#include "platform/platform_internal.h"

namespace platform {
namespace {

// The 16 standard CGA colours as 0xRRGGBB.
constexpr std::array<uint32_t, 16> cga_rgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
// The colours of pixel values 1..3 in palettes 0 and 1 (dim versions).
constexpr int palette_colours[2][3] = {{2, 4, 6}, {3, 5, 7}};
// Mode 5 shows cyan, red and grey whatever the palette bit says.
constexpr int mode5_colours[3] = {3, 4, 7};
// Colour-select register bits: background (0-3), bright foreground (4),
// palette 1 (5).
constexpr uint8_t background_bits = 0x0F;
constexpr uint8_t intensity_bit = 0x10;
constexpr uint8_t palette_bit = 0x20;
// What the BIOS mode set leaves in the colour-select register.
constexpr uint8_t colour_select_after_mode_set = 0x30;
constexpr uint8_t colour_select_after_mode6 = 0x3F;
// The mode the BIOS reports before the game sets one (80 x 25 colour text).
constexpr int start_mode = 3;
// AL bit 7 of a mode set: keep screen memory.
constexpr int keep_memory_bit = 0x80;
// The CGA colour-select port.
constexpr uint16_t colour_select_port = 0x3D9;

// The screen memory at B800:0000.
alignas(16) uint8_t screen_memory[cga_memory_bytes];
// The video mode in force (without bit 7).
int video_mode = start_mode;
// The CGA colour-select register.
uint8_t colour_select = colour_select_after_mode_set;

bool is_graphics_mode(int mode) {
    return mode >= 4 && mode <= 6;
}

}  // namespace

uint8_t* cga_memory() {
    return screen_memory;
}

void bios_set_video_mode(int mode) {
    if ((mode & keep_memory_bit) == 0) std::memset(screen_memory, 0, sizeof screen_memory);
    video_mode = mode & 0x7F;
    colour_select = video_mode == 6 ? colour_select_after_mode6 : colour_select_after_mode_set;
}

void bios_set_color(int bh, int bl) {
    const auto value = static_cast<uint8_t>(bl);
    if (bh == 0) {
        colour_select = static_cast<uint8_t>((colour_select & palette_bit) |
                                             (value & (background_bits | intensity_bit)));
    } else if (bh == 1) {
        colour_select = static_cast<uint8_t>((colour_select & ~palette_bit) |
                                             ((value & 1) != 0 ? palette_bit : 0));
    }
}

int bios_get_video_mode() {
    return video_mode;
}

void bios_ega_palette(int, int, int) {}

bool colour_select_port_write(uint16_t port, uint8_t value) {
    if (port != colour_select_port) return false;
    colour_select = value;
    return true;
}

uint32_t palette_rgb(int pixel_value) {
    const int value = pixel_value & 3;
    if (!is_graphics_mode(video_mode)) return cga_rgb[0];
    if (video_mode == 6) return value == 0 ? cga_rgb[0] : cga_rgb[colour_select & background_bits];
    if (value == 0) return cga_rgb[colour_select & background_bits];
    const int bright = (colour_select & intensity_bit) != 0 ? 8 : 0;
    const int dim = video_mode == 5
                        ? mode5_colours[value - 1]
                        : palette_colours[(colour_select & palette_bit) != 0][value - 1];
    return cga_rgb[dim + bright];
}

void screen_to_rgb(uint32_t* out) {
    uint32_t colours[4];
    for (int v = 0; v < 4; ++v) colours[v] = palette_rgb(v);
    const bool graphics = is_graphics_mode(video_mode);
    for (int y = 0; y < screen_height_px; ++y) {
        const uint8_t* row = screen_memory + (y & 1) * 0x2000 + (y / 2) * 80;
        for (int x = 0; x < screen_width_px; ++x) {
            int value = 0;
            if (!graphics) {
                value = 0;
            } else if (video_mode == 6) {
                // 640 pixels a line: the left one of each pair stands for both.
                value = (row[x / 4] >> (7 - (x % 4) * 2)) & 1;
            } else {
                value = (row[x / 4] >> (6 - (x % 4) * 2)) & 3;
            }
            *out++ = colours[value];
        }
    }
}

void reset_video() {
    std::memset(screen_memory, 0, sizeof screen_memory);
    video_mode = start_mode;
    colour_select = colour_select_after_mode_set;
}

}  // namespace platform
