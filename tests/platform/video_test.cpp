// Screen memory and the video BIOS: modes, colours, the RGB picture.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "support/headless_session.h"

namespace {

struct ColourCase {
    int mode;
    int palette;
    int background;
    // The colours of pixel values 0 to 3 as 0xRRGGBB; entry 0 is the background.
    uint32_t colours[4];
};

class ColourSetting : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourSetting, ShowsTheStandardCgaColours) {
    const ColourCase& c = GetParam();
    zv_test::HeadlessSession session;
    platform::bios_set_video_mode(c.mode);
    // The background argument carries two things: the low four bits are the colour and 16 makes
    // the palette bright. So 17 is a blue background with bright colours, and 0 is black with dim
    // ones.
    platform::bios_set_color(0, c.background);
    platform::bios_set_color(1, c.palette);
    for (int value = 0; value < 4; ++value) {
        EXPECT_EQ(platform::palette_rgb(value), c.colours[value]) << value;
    }
}

// Palette 3 must give the same colours as palette 1, since only its lowest bit counts.
INSTANTIATE_TEST_SUITE_P(Settings, ColourSetting,
                         testing::Values(
                             // The game's two settings.
                             ColourCase{4, 0, 16, {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55}},
                             ColourCase{4, 1, 17, {0x0000AA, 0x55FFFF, 0xFF55FF, 0xFFFFFF}},
                             // Dim palettes and other backgrounds.
                             ColourCase{4, 0, 0, {0x000000, 0x00AA00, 0xAA0000, 0xAA5500}},
                             ColourCase{4, 1, 4, {0xAA0000, 0x00AAAA, 0xAA00AA, 0xAAAAAA}},
                             ColourCase{4, 3, 15, {0xFFFFFF, 0x00AAAA, 0xAA00AA, 0xAAAAAA}},
                             // Mode 5 ignores the palette bit.
                             ColourCase{5, 0, 16, {0x000000, 0x55FFFF, 0xFF5555, 0xFFFFFF}},
                             // Text mode shows nothing of the graphics memory.
                             ColourCase{3, 1, 17, {0x000000, 0x000000, 0x000000, 0x000000}}));

TEST(VideoBios, ModeSetClearsMemoryUnlessAskedToKeepIt) {
    zv_test::HeadlessSession session;
    EXPECT_EQ(platform::bios_get_video_mode(), 3);
    platform::bios_set_video_mode(4);
    EXPECT_EQ(platform::bios_get_video_mode(), 4);
    platform::cga_memory()[100] = 0xAA;
    // The last byte is marked as well, so that a clear that stops short is noticed.
    platform::cga_memory()[platform::cga_memory_bytes - 1] = 0x55;
    // 0x84 is mode 4 with the top bit set, which asks to keep the memory. The bit is not part of
    // the mode, so 4 is read back.
    platform::bios_set_video_mode(0x84);
    EXPECT_EQ(platform::bios_get_video_mode(), 4);
    EXPECT_EQ(platform::cga_memory()[100], 0xAA);
    // Setting the mode that is already on still clears the memory.
    platform::bios_set_video_mode(4);
    EXPECT_EQ(platform::cga_memory()[100], 0);
    EXPECT_EQ(platform::cga_memory()[platform::cga_memory_bytes - 1], 0);
}

TEST(VideoBios, RgbPictureFollowsTheInterleavedLayout) {
    zv_test::HeadlessSession session;
    platform::bios_set_video_mode(4);
    platform::bios_set_color(0, 16);
    platform::bios_set_color(1, 0);
    uint8_t* memory = platform::cga_memory();
    // Four pixels share a byte, the leftmost in the highest two bits, so these four have the
    // values 3, 2, 1 and 0.
    memory[0] = 0b11'10'01'00;        // line 0, pixels 0..3
    memory[0x2000 + 80 + 79] = 0x03;  // line 3, pixel 319
    const std::vector<uint32_t> rgb = zv_test::screen_rgb();
    EXPECT_EQ(rgb[0], 0xFFFF55u);
    EXPECT_EQ(rgb[1], 0xFF5555u);
    EXPECT_EQ(rgb[2], 0x55FF55u);
    EXPECT_EQ(rgb[3], 0x000000u);
    EXPECT_EQ(rgb[3 * 320 + 319], 0xFFFF55u);
    // The neighbour in the same byte must stay background.
    EXPECT_EQ(rgb[3 * 320 + 318], 0x000000u);
    // `pixel` takes x before y and gives the value from 0 to 3, not the colour.
    EXPECT_EQ(zv_test::pixel(319, 3), 3);
    EXPECT_EQ(zv_test::pixel(1, 0), 2);
}

TEST(VideoBios, ColourSelectPortActsLikeTheBios) {
    zv_test::HeadlessSession session;
    platform::bios_set_video_mode(4);
    // 0x31 is 0x20 for palette 1, 0x10 for bright and 1 for blue: in one write, what background 17
    // and palette 1 set through the BIOS.
    platform::port_out(0x3D9, 0x31);  // palette 1, bright, blue background
    EXPECT_EQ(platform::palette_rgb(0), 0x0000AAu);
    EXPECT_EQ(platform::palette_rgb(3), 0xFFFFFFu);
}

}  // namespace
