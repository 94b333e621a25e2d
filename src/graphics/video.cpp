// Video modes through the video BIOS and the Hercules card's ports, and the
// pixel and rectangle drawing into CGA screen memory.
#include "graphics/video.h"

#include <algorithm>
#include <array>

#include "graphics/screen_layout.h"
#include "platform/platform.h"

int current_video_mode = 0;

namespace {

// The screen memory the drawing routines write; null until bound.
uint8_t* bound_screen = nullptr;

// The Hercules card's mode-control port and its 6845 CRTC's index and data
// ports.
constexpr uint16_t herc_mode_port = 0x3B8;
constexpr uint16_t herc_crtc_index_port = 0x3B4;
constexpr uint16_t herc_crtc_data_port = 0x3B5;
// CRTC registers 0 to 11 for 720 x 348 graphics and for 80 x 25 text.
constexpr std::array<uint8_t, 12> herc_graphics_crtc = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                                        0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
constexpr std::array<uint8_t, 12> herc_text_crtc = {0x61, 0x50, 0x52, 0x0F, 0x19, 0x06,
                                                    0x19, 0x19, 0x02, 0x0D, 0x0B, 0x0C};
// The mode number this library gives Hercules graphics.
constexpr int herc_graphics_mode = 20;

// Mode control, then the CRTC table, then mode control again (display on).
// The card's own memory at 0xB000 would be cleared between the two; there is
// no Hercules memory on this platform (it shows the CGA memory instead), so
// that fill is left out.
void program_hercules(uint8_t mode_off, const std::array<uint8_t, 12>& crtc, uint8_t mode_on) {
    platform::port_out(herc_mode_port, mode_off);
    for (std::size_t reg = 0; reg < crtc.size(); ++reg) {
        platform::port_out(herc_crtc_index_port, static_cast<uint8_t>(reg));
        platform::port_out(herc_crtc_data_port, crtc[reg]);
    }
    platform::port_out(herc_mode_port, mode_on);
}

void bios_mode(int mode) {
    platform::bios_set_video_mode(mode);
    current_video_mode = mode;
}

// The CGA colour-select register: background/intensity first, then palette.
void bios_palette(int palette, int background) {
    platform::bios_set_color(0, background);
    platform::bios_set_color(1, palette);
}

// Modes 13 to 16: the background into EGA palette register 0, and for mode
// 13 the palette argument into the border register.
void ega_mode(int mode, int palette, int background) {
    bios_mode(mode);
    if (background >= 0 && background <= 63) platform::bios_ega_palette(0x00, 0, background);
    if (mode == 13) platform::bios_ega_palette(0x01, 0, palette);
}

bool is_text_mode(int mode) {
    return (mode >= 0 && mode <= 3) || mode == 7;
}

}  // namespace

uint8_t* screen_layout::screen() {
    return bound_screen ? bound_screen : platform::cga_memory();
}

void graphics_init() {
    bound_screen = platform::cga_memory();
}

int set_video_mode(int mode, int palette, int background) {
    platform::log_event("mode", "%d %d %d", mode, palette, background);
    if (is_text_mode(mode) && current_video_mode == herc_graphics_mode) {
        program_hercules(0x20, herc_text_crtc, 0x28);
        current_video_mode = 7;
        if (mode != 7) {
            bios_mode(mode);
            bios_palette(palette, background);
        }
    } else if (is_text_mode(mode) || mode == 6 || (mode >= 64 && mode <= 67)) {
        bios_mode(mode);
    } else if (mode == 4 || mode == 5) {
        bios_mode(mode);
        bios_palette(palette, background);
    } else if (mode >= 13 && mode <= 16) {
        ega_mode(mode, palette, background);
    } else if (mode == herc_graphics_mode) {
        // The BIOS's own mode byte (0040:0049 := 6) has no counterpart here.
        program_hercules(0x02, herc_graphics_crtc, 0x0A);
        current_video_mode = herc_graphics_mode;
    } else if (mode & 0x80) {
        // Bit 7 asks the BIOS to keep screen memory.
        platform::bios_set_video_mode(mode & 0xFF);
        current_video_mode = mode;
    } else {
        return -1;
    }
    return 0;
}

int get_video_mode() {
    return current_video_mode != 0 ? current_video_mode : platform::bios_get_video_mode();
}

void plot_pixel(int x, int y, int colour) {
    uint8_t* screen = screen_layout::screen();
    if (screen_layout::bits_per_pixel(get_video_mode()) == 2) {
        int offset = screen_layout::row_offset(y) + (x >> 2);
        if (!screen_layout::on_screen(offset)) return;
        int shift = 6 - 2 * (x & 3);
        screen[offset] =
            static_cast<uint8_t>((screen[offset] & ~(3 << shift)) | ((colour & 3) << shift));
    } else {
        int offset = screen_layout::row_offset(y) + (x >> 3);
        if (!screen_layout::on_screen(offset)) return;
        uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
        screen[offset] =
            static_cast<uint8_t>(colour ? screen[offset] | bit : screen[offset] & ~bit);
    }
}

namespace {

// How one row of a filled rectangle looks in the current mode: the first
// and last byte of the span, their edge masks and the pattern byte.
struct Span {
    int first;
    int last;
    uint8_t left_mask;
    uint8_t right_mask;
    uint8_t pattern;
};

Span span_for(int x1, int x2, int colour, int bits) {
    if (bits == 2) {
        constexpr std::array<uint8_t, 4> left = {0xFF, 0x3F, 0x0F, 0x03};
        constexpr std::array<uint8_t, 4> right = {0xC0, 0xF0, 0xFC, 0xFF};
        return {x1 >> 2, x2 >> 2, left[x1 & 3], right[x2 & 3],
                static_cast<uint8_t>((colour & 3) * 0x55)};
    }
    return {x1 >> 3, x2 >> 3, static_cast<uint8_t>(0xFF >> (x1 & 7)),
            static_cast<uint8_t>(0xFF << (7 - (x2 & 7))),
            static_cast<uint8_t>(colour ? 0xFF : 0x00)};
}

void merge(uint8_t* screen, int offset, uint8_t mask, uint8_t pattern) {
    if (!screen_layout::on_screen(offset)) return;
    screen[offset] = static_cast<uint8_t>((screen[offset] & ~mask) | (pattern & mask));
}

void fill_span(uint8_t* screen, int row, const Span& s) {
    if (s.first == s.last) {
        merge(screen, row + s.first, s.left_mask & s.right_mask, s.pattern);
        return;
    }
    merge(screen, row + s.first, s.left_mask, s.pattern);
    // The whole bytes between the edges, kept inside screen memory.
    int from = std::max(row + s.first + 1, 0);
    int to = std::min(row + s.last - 1, screen_layout::memory_bytes - 1);
    if (from <= to) std::fill(screen + from, screen + to + 1, s.pattern);
    merge(screen, row + s.last, s.right_mask, s.pattern);
}

}  // namespace

int fill_rect(int x1, int y1, int x2, int y2, int colour) {
    if (x2 < x1 || y2 < y1) return 0;  // reversed corners draw nothing
    uint8_t* screen = screen_layout::screen();
    Span span = span_for(x1, x2, colour, screen_layout::bits_per_pixel(get_video_mode()));
    for (int y = y1; y <= y2; ++y) fill_span(screen, screen_layout::row_offset(y), span);
    return 0;
}

int fill_box(int x, int y, int w, int h, int colour) {
    return fill_rect(x, y, x + w, y + h, colour);
}

void reset_video_state() {
    current_video_mode = 0;
    bound_screen = nullptr;
}
