// The podium row, the podium screens built from the captured pieces, the
// thumbnails and the captures.
#include "pictures/podiums.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/video.h"
#include "pictures/offscreen_page.h"
#include "pictures/picture_store.h"
#include "pictures/screens_fixture.h"
#include "platform/platform.h"

namespace {

class Podiums : public ScreensTest {};

TEST_F(Podiums, RowHasTheBackdropAndThreeOverlappingPodiums) {
    std::memset(offscreen_page, 0xFF, offscreen_page_bytes);
    draw_podium_row();
    EXPECT_TRUE(page_rect_is(0, 0, 72, 80, 0x11));
    // Seat s's podium from byte 26 s; the later seat covers the overlap.
    const std::vector<std::pair<int, uint8_t>> columns = {
        {0, podium_marker::left},    {1, podium_marker::left},   {2, podium_marker::middle},
        {25, podium_marker::middle}, {26, podium_marker::left},  {27, podium_marker::left},
        {51, podium_marker::middle}, {52, podium_marker::left},  {53, podium_marker::left},
        {77, podium_marker::middle}, {78, podium_marker::right}, {79, podium_marker::right},
    };
    // Podiums are 28 bytes wide but stand 26 apart, covering bytes 0 to 27, 26 to 53 and 52 to 79.
    // Seat 1's left edge therefore hides seat 0's right edge, and the right marker survives only
    // at bytes 78 and 79.
    for (const auto& [x, value] : columns) EXPECT_TRUE(page_rect_is(72, x, 72, 1, value)) << x;
    EXPECT_TRUE(page_rect_is(144, 0, 56, 80, 0));
    // Nothing is shown.
    EXPECT_TRUE(screen_rect_is(0, 0, 200, 80, 0));
}

// What a seat's pieces cover: portrait, score strip, name plate.
struct Piece {
    int y;
    int x;  // byte column of seat 0
    int h;
    int w;
    uint8_t marker;
};
const Piece pieces[] = {
    {24, 8, 48, 14, marker::portrait},
    {74, 8, 8, 12, marker::score_strip},
    {88, 6, 24, 16, marker::name_plate},
};

bool seat_shown(int s) {
    for (const Piece& p : pieces) {
        if (!ScreensTest::page_rect_is(p.y, p.x + 26 * s, p.h, p.w,
                                       static_cast<uint8_t>(p.marker + s))) {
            return false;
        }
    }
    return true;
}

TEST_F(Podiums, ScreenShowsEverySeatsPieces) {
    for (int select : {0, 1}) {
        // Setting the mode again gives both passes the same start, so a palette left by the first
        // cannot decide the second.
        set_video_mode(4, 1, 17);
        show_podium_screen(select);
        for (int s = 0; s < 3; ++s) EXPECT_TRUE(seat_shown(s)) << s;
        EXPECT_EQ(std::memcmp(platform::cga_memory(), offscreen_page, page_image_bytes), 0);
        // Selecting the mode means the podiums' colours.
        EXPECT_EQ(platform::palette_rgb(1), select ? 0x55FF55u : 0x55FFFFu);
    }
}

TEST_F(Podiums, SinglePodiumShowsOneSeatOnAllThreePodiums) {
    show_single_podium(1);
    EXPECT_FALSE(seat_shown(0));
    EXPECT_TRUE(seat_shown(1));
    EXPECT_FALSE(seat_shown(2));
    // Where seat 0's pieces would lie, the bare backdrop and podium must show.
    EXPECT_TRUE(page_rect_is(24, 8, 48, 14, 0x11));
    EXPECT_TRUE(page_rect_is(88, 6, 24, 16, podium_marker::middle));
    EXPECT_TRUE(page_rect_is(72, 52, 72, 2, podium_marker::left));
    EXPECT_EQ(platform::palette_rgb(1), 0x55FF55u);
}

TEST_F(Podiums, ThumbnailStandsAtTheSeatAndBecomesItsPicture) {
    // The picture number is g * 4 + c, so {2, 1, 3} gives 7 and the marker 0x77. Seat 2 comes
    // twice, which shows a second thumbnail replacing the first.
    const struct { int s, g, c; } cases[] = {{0, 0, 0}, {1, 1, 2}, {2, 0, 3}, {2, 1, 3}};
    for (const auto& k : cases) {
        draw_thumbnail(k.s, k.g, k.c);
        EXPECT_EQ(seat_picture[k.s], k.g * 4 + k.c);
        EXPECT_TRUE(screen_rect_is(24, 8 + 26 * k.s, 48, 14,
                                   static_cast<uint8_t>(marker::thumbnail + k.g * 4 + k.c)));
    }
}

TEST_F(Podiums, CapturesTakePlatesAndStripsFromTheScreen) {
    for (int s = 0; s < 3; ++s) {
        // fill_rect takes pixels with both corners included, four to a byte: 24 to 87 is 16 bytes
        // from byte 6, and 104 pixels are the 26 bytes between seats.
        fill_rect(24 + 104 * s, 88, 87 + 104 * s, 111, s + 1);
        fill_rect(32 + 104 * s, 74, 79 + 104 * s, 81, 3 - s);
    }
    capture_scores();
    for (int s = 0; s < 3; ++s) {
        for (uint8_t b : score_strips[s]) ASSERT_EQ(b, (3 - s) * 0x55);
        // The plates must still hold the fixture's markers here: capture_scores takes the strips
        // alone, although the screen already shows new plates.
        for (uint8_t b : name_plates[s]) ASSERT_EQ(b, marker::name_plate + s);
    }
    capture_plates();
    for (int s = 0; s < 3; ++s) {
        for (uint8_t b : name_plates[s]) ASSERT_EQ(b, (s + 1) * 0x55);
    }
    // The captured pieces come back where they were taken.
    show_podium_screen(0);
    // Seat 2's plate was filled with colour 3, which is 0xFF, and seat 1's strip with colour 2,
    // which is 0xAA.
    EXPECT_TRUE(screen_rect_is(88, 6 + 26 * 2, 24, 16, 0xFF));
    EXPECT_TRUE(screen_rect_is(74, 8 + 26 * 1, 8, 12, 0xAA));
}

}  // namespace
