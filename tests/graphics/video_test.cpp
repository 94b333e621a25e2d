// Video modes, the colour settings, and the pixel and rectangle drawing in
// the screen memory layout.
#include <algorithm>
#include <array>
#include <vector>

#include "graphics_fixture.h"

namespace {

using VideoTest = GraphicsTest;

// The offset counts from the start of screen memory, so a test must add 0x2000 itself to reach an
// odd row.
uint8_t screen_byte(int offset) {
    return platform::cga_memory()[offset];
}

TEST_F(VideoTest, TheGamesTwoColourSettingsShowTheirColours) {
    struct Case {
        int palette;
        int background;
        std::array<uint32_t, 4> rgb;
    };
    const Case cases[] = {
        {0, 16, {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55}},
        {1, 17, {0x0000AA, 0x55FFFF, 0xFF55FF, 0xFFFFFF}},
    };
    for (const Case& c : cases) {
        set_video_mode(4, c.palette, c.background);
        // Pixel value 0 shows the background and values 1 to 3 come from the palette, so one loop
        // over the four values checks both arguments.
        for (int v = 0; v < 4; ++v) {
            EXPECT_EQ(platform::palette_rgb(v), c.rgb[v])
                << "palette " << c.palette << " pixel value " << v;
        }
    }
}

TEST_F(VideoTest, EveryCallIsLoggedAndTheModeFollowsTheBios) {
    // The program's own variable starts at 0 while the BIOS already reports 3, so the two can
    // differ and are checked separately.
    EXPECT_EQ(current_video_mode, 0);
    EXPECT_EQ(get_video_mode(), 3);  // the BIOS's mode before any is set
    EXPECT_EQ(set_video_mode(4, 1, 17), 0);
    EXPECT_EQ(set_video_mode(3, 0, 0), 0);
    // The refused call leaves the current mode at 3, yet it still appears in the log below with
    // its arguments unchanged.
    EXPECT_EQ(set_video_mode(9, 2, 5), -1);  // no case for mode 9
    EXPECT_EQ(current_video_mode, 3);
    EXPECT_EQ(events("mode"), (std::vector<std::string>{"4 1 17", "3 0 0", "9 2 5"}));
}

TEST_F(VideoTest, ModeNumbersTakeTheirOwnPaths) {
    struct Case {
        int mode;
        int status;
        int current_after;
        int bios_after;
    };
    // Mode 0x84 keeps bit seven in current_video_mode while the BIOS reports plain 4. Mode 20
    // succeeds without changing the BIOS's mode, and the refused modes leave both values as they
    // were at the start.
    const Case cases[] = {
        {4, 0, 4, 4},    {5, 0, 5, 5},    {6, 0, 6, 6},    {3, 0, 3, 3},    {7, 0, 7, 7},
        {13, 0, 13, 13}, {16, 0, 16, 16}, {64, 0, 64, 64}, {67, 0, 67, 67}, {0x84, 0, 0x84, 4},
        {8, -1, 0, 3},   {17, -1, 0, 3},  {68, -1, 0, 3},  {20, 0, 20, 3},
    };
    for (const Case& c : cases) {
        // A fresh session for each mode puts the starting values 0 and 3 back; without it a
        // refused mode would show whatever the previous case had set.
        restart_session();
        EXPECT_EQ(set_video_mode(c.mode, 0, 0), c.status) << "mode " << c.mode;
        EXPECT_EQ(current_video_mode, c.current_after) << "mode " << c.mode;
        EXPECT_EQ(platform::bios_get_video_mode(), c.bios_after) << "mode " << c.mode;
    }
}

TEST_F(VideoTest, LeavingHerculesGraphicsPassesThroughItsTextMode) {
    set_video_mode(20, 0, 0);
    set_video_mode(7, 0, 0);
    EXPECT_EQ(current_video_mode, 7);
    // From a fresh session mode 7 does reach the BIOS, as the table above shows, so a 3 here
    // proves that coming from mode 20 takes another path.
    EXPECT_EQ(platform::bios_get_video_mode(), 3);  // mode 7 asks nothing more of the BIOS
    set_video_mode(20, 0, 0);
    set_video_mode(3, 0, 0);
    EXPECT_EQ(current_video_mode, 3);
    EXPECT_EQ(platform::bios_get_video_mode(), 3);
}

TEST_F(VideoTest, OnlyModesFourAndFiveSetPaletteAndBackground) {
    // The BIOS mode set leaves the colour-select register with a white
    // foreground in mode 6; a background argument must not change it.
    set_video_mode(6, 0, 1);
    EXPECT_EQ(platform::palette_rgb(1), 0xFFFFFFu);
    // The same background argument now turns pixel value 0 blue, which shows that the mode decides
    // whether it is used.
    set_video_mode(5, 0, 1);
    EXPECT_EQ(platform::palette_rgb(0), 0x0000AAu);
}

TEST_F(VideoTest, AModeSetClearsTheScreenUnlessBitSevenAsksToKeepIt) {
    set_video_mode(4, 0, 16);
    plot_pixel(10, 10, 3);
    // 0x84 is mode 4 with bit seven (0x80) added. The plain 4 further down then has to wipe the
    // same pixel.
    set_video_mode(0x84, 0, 16);
    EXPECT_EQ(pixel(10, 10), 3);
    set_video_mode(4, 0, 16);
    EXPECT_EQ(pixel(10, 10), 0);
}

TEST_F(VideoTest, PixelsLandWhereTheLayoutSays) {
    struct Case {
        int mode;
        int x, y, colour;
        int offset;
        uint8_t byte;
    };
    // Even rows start at offset 0 and odd rows at 0x2000, with 80 bytes to a row and the leftmost
    // pixel in the top bits. In mode 4, x = 6, y = 2 gives byte 80 + 6 / 4 = 81, and field 2 of
    // that byte holds colour 3 as 0x0C.
    const Case cases[] = {
        {4, 0, 0, 3, 0, 0xC0},
        {4, 3, 0, 1, 0, 0x01},
        {4, 5, 1, 2, 0x2001, 0x20},
        {4, 6, 2, 3, 81, 0x0C},
        {4, 319, 199, 3, 0x2000 + 99 * 80 + 79, 0x03},
        {6, 0, 0, 1, 0, 0x80},
        {6, 9, 2, 1, 81, 0x40},
        {6, 639, 199, 1, 0x2000 + 99 * 80 + 79, 0x01},
        {6, 8, 3, 3, 0x2000 + 80 + 1, 0x80},  // any colour but 0 sets the bit
    };
    for (const Case& c : cases) {
        set_video_mode(c.mode, 0, 16);
        plot_pixel(c.x, c.y, c.colour);
        EXPECT_EQ(screen_byte(c.offset), c.byte)
            << "mode " << c.mode << " at " << c.x << "," << c.y;
        // Exactly one byte may differ from zero, which catches a second write elsewhere. This
        // relies on the mode set at the top of the loop clearing the previous case's pixel.
        EXPECT_EQ(std::count_if(platform::cga_memory(),
                                platform::cga_memory() + platform::cga_memory_bytes,
                                [](uint8_t b) { return b != 0; }),
                  1);
    }
}

TEST_F(VideoTest, APixelWriteReplacesOnlyItsOwnBits) {
    set_video_mode(4, 0, 16);
    fill_rect(0, 0, 3, 0, 3);
    plot_pixel(1, 0, 1);
    // 0xFF has its second field changed from 11 to 01, giving 1101 1111. Clearing the third field
    // next gives 1101 0011, or 0xD3.
    EXPECT_EQ(screen_byte(0), 0xDF);
    plot_pixel(2, 0, 0);
    EXPECT_EQ(screen_byte(0), 0xD3);
    set_video_mode(6, 0, 0);
    fill_rect(0, 0, 7, 0, 1);
    plot_pixel(3, 0, 0);
    EXPECT_EQ(screen_byte(0), 0xEF);
}

TEST_F(VideoTest, StrayCoordinatesNeverReachBeyondScreenMemory) {
    set_video_mode(4, 0, 16);
    // Past the right edge the layout runs on into the next row of the bank.
    plot_pixel(320, 0, 3);
    // 320 / 4 is byte 80, where row 2 begins, so this pixel is written and belongs in the snapshot
    // taken next.
    EXPECT_EQ(screen_byte(80), 0xC0);
    std::vector<uint8_t> before(platform::cga_memory(),
                                platform::cga_memory() + platform::cga_memory_bytes);
    plot_pixel(-1, 0, 3);
    plot_pixel(0, -1000, 3);
    // Row 410 is even and would start at 205 * 80 = 16400, beyond the 16384 bytes of CGA memory.
    plot_pixel(0, 410, 3);
    plot_pixel(32767, 32767, 3);
    fill_rect(-30000, 30000, 30000, 30010, 3);
    fill_rect(-30000, -30010, -20000, -30000, 3);
    fill_rect(-400, 0, -1, 0, 3);
    std::vector<uint8_t> after(platform::cga_memory(),
                               platform::cga_memory() + platform::cga_memory_bytes);
    EXPECT_EQ(before, after);
}

// The pixels of row `y`, x = 0 .. 23, as digits.
std::string row_digits(int y, int mode = 4) {
    std::string digits;
    for (int x = 0; x < 24; ++x) {
        // Mode 6 packs eight pixels to a byte, so the bit is fetched by hand: x = 9 is in byte 1,
        // shifted right by 6.
        if (mode == 6) {
            digits += static_cast<char>(
                '0' + ((screen_byte((y & 1) * 0x2000 + (y / 2) * 80 + x / 8) >> (7 - x % 8)) & 1));
        } else {
            digits += static_cast<char>('0' + pixel(x, y));
        }
    }
    return digits;
}

TEST_F(VideoTest, FillRectMasksItsEdgeBytes) {
    struct Case {
        int mode;
        int x1, x2;
        const char* row;  // row 5 after filling rows 5 to 6 over a row of 1s
    };
    // The ranges cover one byte, two neighbouring bytes and whole bytes between partial ones. For
    // 7 to 16 in mode 4, the fill takes the last field of byte 1, all of bytes 2 and 3, and the
    // first field of byte 4.
    const Case cases[] = {
        {4, 0, 0, "311111111111111111111111"},
        {4, 5, 6, "111113311111111111111111"},  // the two middle fields of byte 1
        {4, 3, 4, "111331111111111111111111"},
        {4, 0, 3, "333311111111111111111111"},
        {4, 2, 13, "113333333333331111111111"},
        {4, 7, 16, "111111133333333331111111"},
        {6, 3, 3, "111311111111111111111111"},
        {6, 6, 17, "111111333333333333111111"},
        {6, 0, 15, "333333333333333311111111"},
    };
    for (const Case& c : cases) {
        set_video_mode(c.mode, 0, 16);
        // Over a row of 1s a mode 6 fill shows only if it writes 0, so the 3s in the table are
        // turned into 0s before comparing.
        int colour = c.mode == 6 ? 0 : 3;
        // Rows 4 and 7 stay as guards above and below the fill, while rows 5 and 6 test one row in
        // each bank.
        fill_rect(0, 4, 23, 7, 1);
        fill_rect(c.x1, 5, c.x2, 6, colour);
        std::string expected = c.row;
        if (c.mode == 6) std::replace(expected.begin(), expected.end(), '3', '0');
        EXPECT_EQ(row_digits(5, c.mode), expected) << "x " << c.x1 << ".." << c.x2;
        EXPECT_EQ(row_digits(6, c.mode), expected) << "x " << c.x1 << ".." << c.x2;
        EXPECT_EQ(row_digits(4, c.mode), std::string(24, '1'));
        EXPECT_EQ(row_digits(7, c.mode), std::string(24, '1'));
    }
}

TEST_F(VideoTest, FillRectOfOnePointSetsOnePixel) {
    set_video_mode(4, 0, 16);
    EXPECT_EQ(fill_rect(101, 51, 101, 51, 2), 0);
    EXPECT_EQ(inked_pixels(), (std::vector<std::string>{"101,51"}));
    EXPECT_EQ(pixel(101, 51), 2);
}

TEST_F(VideoTest, FillBoxCoversOneMorePixelEachWay) {
    set_video_mode(4, 0, 16);
    // The third and fourth arguments are a width and height added to the corner: 55 + 210 = 265
    // and 60 + 70 = 130, both included, hence 211 by 71 pixels.
    EXPECT_EQ(fill_box(55, 60, 210, 70, 3), 0);
    std::vector<std::string> inked = inked_pixels();
    EXPECT_EQ(inked.size(), 211u * 71u);
    EXPECT_EQ(inked.front(), "55,60");
    EXPECT_EQ(inked.back(), "265,130");
}

}  // namespace
