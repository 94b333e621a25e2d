// What the board and podium tests share: a headless session in the board's
// colours, the game state of a fresh round, and a picture store filled with
// marker pictures (every piece one byte value of its own), so a test can
// tell from any byte of the page or the screen which piece lies there.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/headless_session.h"

// The marker byte of each piece.
namespace marker {
inline constexpr uint8_t side_border = 0x01;
inline constexpr uint8_t category_box = 0x02;
inline constexpr uint8_t clue_box = 0x03;
inline constexpr uint8_t value_label = 0x10;  // + row
inline constexpr uint8_t category_menu = 0x20;
inline constexpr uint8_t value_menu = 0x21;
inline constexpr uint8_t blank_patch = 0x22;
inline constexpr uint8_t phrase_menu = 0x23;
inline constexpr uint8_t big_figure = 0x30;   // + figure picture
inline constexpr uint8_t portrait = 0x41;     // + seat
inline constexpr uint8_t score_strip = 0x51;  // + seat
inline constexpr uint8_t name_plate = 0x61;   // + seat
inline constexpr uint8_t thumbnail = 0x70;    // + picture number
}  // namespace marker

// The podium: its two left byte columns, its two right ones and the rest,
// so the overlap of two neighbours shows which was drawn last.
namespace podium_marker {
inline constexpr uint8_t left = 0xA0;
inline constexpr uint8_t middle = 0x05;
inline constexpr uint8_t right = 0x0B;
}  // namespace podium_marker

class ScreensTest : public ::testing::Test {
 public:
    // Byte column x of line y, of the screen and of the off-screen page.
    static uint8_t screen_byte(int x, int y);
    static uint8_t page_byte(int x, int y);
    // The bytes of a rectangle (y a line, x a byte column), row by row.
    static std::vector<uint8_t> screen_rect(int y, int x, int h, int w);
    // Every byte of the rectangle is `value`.
    static bool screen_rect_is(int y, int x, int h, int w, uint8_t value);
    static bool page_rect_is(int y, int x, int h, int w, uint8_t value);

 protected:
    ScreensTest();
    ~ScreensTest() override;

    zv_test::HeadlessSession session;
};
