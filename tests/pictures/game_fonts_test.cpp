// The game fonts: where glyphs land in the page, how strings advance, the
// centring width and the band copy to the screen.
#include "pictures/game_fonts.h"

#include <gtest/gtest.h>

#include <cstring>

#include "pictures/picture_store.h"
#include "support/headless_session.h"

namespace {

// Every glyph of both fonts a solid block: ink (both bits set) in every
// pixel, so where a glyph lands is easy to see.
void fill_fonts_solid() {
    std::memset(picture_store + store_game_font0, 0xFF, game_font0_bytes);
    std::memset(picture_store + store_game_font1, 0xFF, game_font1_bytes);
}

// The pixel value at (x, y) of the off-screen page.
int page_pixel(int x, int y) {
    const std::size_t at = (y & 1 ? 0x2000u : 0u) + static_cast<std::size_t>(y / 2 * 80 + x / 4);
    return offscreen_page[at] >> (6 - 2 * (x % 4)) & 3;
}

// The first and last x with ink on line y, or -1.
std::pair<int, int> ink_span(int y) {
    int first = -1, last = -1;
    for (int x = 0; x < 320; ++x) {
        if (page_pixel(x, y) != 0) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

class GameFontsTest : public ::testing::Test {
   protected:
    zv_test::HeadlessSession session;
    void SetUp() override {
        clear_page();
        fill_fonts_solid();
    }
};

TEST_F(GameFontsTest, GlyphCoversItsLinesAndColumns) {
    draw_char(0, 'A', 10, 100, 3);
    for (int y = 90; y < 104; ++y) {
        const bool inked = y >= 92 && y <= 99;
        EXPECT_EQ(page_pixel(10, y) != 0, inked) << "line " << y;
    }
    EXPECT_EQ(ink_span(95), std::make_pair(10, 17));
}

TEST_F(GameFontsTest, OddBaselineDrawsAsTheNextEvenOne) {
    draw_char(0, 'A', 0, 101, 3);
    EXPECT_EQ(page_pixel(0, 93), 0);
    EXPECT_NE(page_pixel(0, 94), 0);
    EXPECT_NE(page_pixel(0, 101), 0);
    draw_char(1, 'A', 40, 51, 3);  // font 1: lines y' - 6 to y' - 1
    EXPECT_EQ(page_pixel(40, 45), 0);
    EXPECT_NE(page_pixel(40, 46), 0);
    EXPECT_NE(page_pixel(40, 51), 0);
}

TEST_F(GameFontsTest, GlyphAtXTwoShiftsFourBitsIntoThreeBytes) {
    draw_char(0, 'A', 2, 8, 3);
    EXPECT_EQ(offscreen_page[0], 0x0F);
    EXPECT_EQ(offscreen_page[1], 0xFF);
    EXPECT_EQ(offscreen_page[2], 0xF0);
    EXPECT_EQ(offscreen_page[3], 0x00);
}

TEST_F(GameFontsTest, ColourMasksTheInk) {
    const int expected[4] = {0, 1, 2, 3};
    for (int colour = 0; colour < 4; ++colour) {
        clear_page();
        draw_char(0, 'B', 20, 20, colour);
        EXPECT_EQ(page_pixel(20, 15), expected[colour]);
    }
}

TEST_F(GameFontsTest, DrawingOrsIntoWhatThePageHolds) {
    draw_char(0, 'A', 0, 8, 1);
    draw_char(0, 'A', 0, 8, 2);
    EXPECT_EQ(page_pixel(3, 4), 3);
}

TEST_F(GameFontsTest, StringAdvances) {
    // Font 0: a letter, a space, a letter at x, x + 9 and x + 13.
    std::memset(picture_store + store_game_font0 + 0, 0, 16);  // the space is blank
    draw_string(0, "A B", 3, 40, 40);
    EXPECT_EQ(page_pixel(40, 35), 3);
    EXPECT_EQ(page_pixel(48, 35), 0);
    EXPECT_EQ(page_pixel(49, 35), 0);  // the space draws nothing
    EXPECT_EQ(page_pixel(53, 35), 3);  // the second letter at x + 13
    EXPECT_EQ(page_pixel(52, 35), 0);
}

struct AdvanceCase {
    const char* text;
    int second_x;  // where the second character starts
};

TEST_F(GameFontsTest, FontOneAdvances) {
    // A digit advances 6, "M" 9, "?" 6, a small letter 7.
    const AdvanceCase cases[] = {{"1A", 6}, {"MA", 9}, {"?A", 6}, {"aA", 7}, {"WA", 9}, {"@A", 7}};
    for (const auto& c : cases) {
        clear_page();
        // Only the second character's glyph inked: blank the first.
        fill_fonts_solid();
        std::memset(picture_store + store_game_font1 + (c.text[0] - 32) * 12, 0, 12);
        draw_string(1, c.text, 3, 0, 20);
        EXPECT_EQ(ink_span(17).first, c.second_x) << c.text;
    }
}

TEST(TextHalfWidth, CountsUpToTheFirstLineBreak) {
    EXPECT_EQ(text_half_width(""), 0);
    EXPECT_EQ(text_half_width("A>BC"), 4);
    EXPECT_EQ(text_half_width("AB C"), (9 + 9 + 4 + 9) / 2);
    EXPECT_EQ(text_half_width("WHAT IS "), (6 * 9 + 2 * 4) / 2);
}

TEST_F(GameFontsTest, ShowTextLinesCopiesTenLinesABand) {
    std::memset(offscreen_page, 0xFF, 0x4000);
    show_text_lines(176, 3, 10, 0);  // screen lines 168 to 197
    for (int y = 160; y < 200; ++y) {
        EXPECT_EQ(zv_test::pixel(0, y) != 0, y >= 168 && y <= 197) << "line " << y;
    }
}

}  // namespace
