/*
 * Brings the program's global state to a known start for each test and reads rectangles of bytes
 * back from the results. The constructor resets the video and game state, then writes marker
 * pictures into the picture store, the category font, the thumbnails, the score strips and the
 * name plates. A test then calls the drawing code, and the rectangle checks compare what reached
 * the screen or the off-screen page with those markers. These buffers outlive a single test, so
 * every construction fills them again.
 */
#include "pictures/screens_fixture.h"

#include <cstring>

#include "game/game_state.h"
#include "graphics/image_blocks.h"
#include "graphics/video.h"
#include "pictures/offscreen_page.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "platform/platform.h"

namespace {

void fill_store(std::size_t offset, std::size_t n, uint8_t value) {
    std::memset(picture_store + offset, value, n);
}

void fill_board_parts() {
    // The board_part offsets count from store_board_parts, not from the start of the picture
    // store.
    const auto part = [](std::size_t p) { return store_board_parts + p; };
    fill_store(part(board_part::side_border), 152, marker::side_border);
    fill_store(part(board_part::category_box), 384, marker::category_box);
    fill_store(part(board_part::clue_box), 288, marker::clue_box);
    for (std::size_t r = 0; r < 5; ++r) {
        fill_store(part(board_part::value_labels) + board_part::value_label_bytes * r,
                   board_part::value_label_bytes, static_cast<uint8_t>(marker::value_label + r));
    }
    fill_store(part(board_part::category_menu), board_part::menu_bytes, marker::category_menu);
    fill_store(part(board_part::value_menu), board_part::menu_bytes, marker::value_menu);
    fill_store(part(board_part::blank_patch), 216, marker::blank_patch);
    fill_store(part(board_part::phrase_menu), board_part::menu_bytes, marker::phrase_menu);
}

// Every glyph of the category font a solid 6 x 7 block of colour 3.
void fill_category_font() {
    for (std::size_t g = 0; g < category_font_bytes / category_glyph_bytes; ++g) {
        uint8_t* glyph = category_font + category_glyph_bytes * g;
        glyph[0] = 12;  // bits a row
        glyph[1] = 0;
        glyph[2] = 7;  // rows
        glyph[3] = 0;
        // A row takes two bytes, and 12 of their 16 bits are pixels, six at two bits each. 0xFF
        // 0xF0 sets those 12 and leaves the last four clear.
        for (std::size_t i = image_block_header_bytes; i < category_glyph_bytes; i += 2) {
            glyph[i] = 0xFF;
            glyph[i + 1] = 0xF0;
        }
    }
}

void fill_podium_pieces() {
    for (std::size_t k = 0; k < 7; ++k) {
        fill_store(store_big_figures + big_figure_bytes * k, big_figure_bytes,
                   static_cast<uint8_t>(marker::big_figure + k));
    }
    // 28 bytes x 72 lines: every row's first two bytes, last two, and the rest.
    for (std::size_t row = 0; row < 72; ++row) {
        uint8_t* line = picture_store + store_podium + 28 * row;
        std::memset(line, podium_marker::middle, 28);
        line[0] = line[1] = podium_marker::left;
        line[26] = line[27] = podium_marker::right;
    }
    for (std::size_t s = 0; s < 3; ++s) {
        fill_store(store_portraits + portrait_bytes * s, portrait_bytes,
                   static_cast<uint8_t>(marker::portrait + s));
        std::memset(score_strips[s], static_cast<int>(marker::score_strip + s), score_strip_bytes);
        std::memset(name_plates[s], static_cast<int>(marker::name_plate + s), name_plate_bytes);
    }
    // Eight pictures, marked 0x70 to 0x77, cover the picture numbers 0 to 7.
    for (std::size_t k = 0; k < 8; ++k) {
        std::memset(character_area + thumbnails_offset + thumbnail_bytes * k,
                    static_cast<uint8_t>(marker::thumbnail + k), thumbnail_bytes);
    }
}

int row_offset(int y) {
    return (y % 2) * 8192 + 80 * (y / 2);
}

}  // namespace

// The session member already exists when this body runs, as members are constructed first. The
// marker pictures are written last, so nothing the resets do can replace them.
ScreensTest::ScreensTest() {
    reset_video_state();
    graphics_init();
    set_video_mode(4, 1, 17);
    reset_game();
    sound_on = 0;
    mono_display = 0;
    fill_board_parts();
    fill_category_font();
    fill_podium_pieces();
}

ScreensTest::~ScreensTest() = default;

uint8_t ScreensTest::screen_byte(int x, int y) {
    return platform::cga_memory()[row_offset(y) + x];
}

uint8_t ScreensTest::page_byte(int x, int y) {
    return offscreen_page[row_offset(y) + x];
}

std::vector<uint8_t> ScreensTest::screen_rect(int y, int x, int h, int w) {
    std::vector<uint8_t> bytes;
    for (int line = y; line < y + h; ++line) {
        for (int b = x; b < x + w; ++b) bytes.push_back(screen_byte(b, line));
    }
    return bytes;
}

// Stops at the first byte that differs; a rectangle with no lines or no columns counts as a match.
bool ScreensTest::screen_rect_is(int y, int x, int h, int w, uint8_t value) {
    for (int line = y; line < y + h; ++line) {
        for (int b = x; b < x + w; ++b) {
            if (screen_byte(b, line) != value) return false;
        }
    }
    return true;
}

bool ScreensTest::page_rect_is(int y, int x, int h, int w, uint8_t value) {
    for (int line = y; line < y + h; ++line) {
        for (int b = x; b < x + w; ++b) {
            if (page_byte(b, line) != value) return false;
        }
    }
    return true;
}
