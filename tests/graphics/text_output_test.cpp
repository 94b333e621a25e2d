// Text output: glyph lookup, drawing a character's bitmap at its baseline,
// the pen's movement through a string in each direction, and the text
// events in the log.
#include "graphics/text_output.h"

#include <algorithm>

#include "graphics_fixture.h"

namespace {

// Puts a font straight into a slot: `glyphs` is all the glyph memory.
void install_font(int slot, const FontHeader& header, const Bytes& glyphs) {
    FontSlot& f = font_slots[static_cast<std::size_t>(slot)];
    static_cast<FontHeader&>(f) = header;
    f.glyphs = std::make_unique<uint8_t[]>(glyphs.size());
    std::copy(glyphs.begin(), glyphs.end(), f.glyphs.get());
    f.glyph_memory_bytes = glyphs.size();
}

// Four glyphs, "!" to "$", 3 rows of 8 pixels, baseline under row 2.
// "!" inks its top-left pixel, "\"" its bottom-right one.
FontHeader small_font(int proportional = 1) {
    FontHeader h;
    h.ascent = 2;
    h.glyph_count = 4;
    h.first_glyph = 1;
    h.proportional = static_cast<uint8_t>(proportional);
    h.cell_width = 6;
    h.height = 3;
    h.row_bytes = 1;
    h.glyph_bytes = 3;
    h.space_width = 4;
    h.char_gap = 1;
    h.line_gap = 2;
    h.widths[0] = 3;
    h.widths[1] = 5;
    h.widths[2] = 2;
    h.widths[3] = 4;
    return h;
}
const Bytes small_glyphs = {0x80, 0, 0, 0, 0, 0x01, 0x18, 0x18, 0x18, 0xFF, 0, 0xFF};

// The same glyphs one code lower, so that the space (glyph 0) has one.
FontHeader spaced_font(int proportional) {
    FontHeader h = small_font(proportional);
    h.first_glyph = 0;
    return h;
}

std::string at(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

class TextOutputTest : public GraphicsTest {
 protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        set_video_mode(4, 0, 16);
        install_font(2, small_font(), small_glyphs);
    }
};

TEST_F(TextOutputTest, CharactersMapToGlyphsInsideTheFontsRange) {
    install_font(3, spaced_font(1), small_glyphs);
    struct Case {
        int slot;
        int8_t ch;
        int glyph;
    };
    const Case cases[] = {
        {2, '!', 0},  {2, '$', 3}, {2, '%', -1}, {2, ' ', -1}, {2, static_cast<int8_t>(200), -1},
        {3, ' ', 0},  {3, '#', 3}, {3, '$', -1}, {4, 'A', -1},  // an empty slot has no glyphs
        {9, 'A', -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(font_glyph_index(c.slot, c.ch), c.glyph)
            << "slot " << c.slot << " code " << int(c.ch);
    }
}

TEST_F(TextOutputTest, DrawCharResults) {
    EXPECT_EQ(font_draw_char(9, '!', 10, 10, 3, 0), char_bad_slot);
    EXPECT_EQ(font_draw_char(-1, '!', 10, 10, 3, 0), char_bad_slot);
    EXPECT_EQ(font_draw_char(5, '!', 10, 10, 3, 0), char_slot_empty);
    EXPECT_EQ(font_draw_char(2, '%', 10, 10, 3, 0), char_no_glyph);
    EXPECT_EQ(font_draw_char(2, static_cast<int8_t>(0x9B), 10, 10, 3, 0), char_no_glyph);
    EXPECT_TRUE(inked_pixels().empty());
    EXPECT_EQ(font_draw_char(2, '#', 10, 10, 3, 7), 2);
    EXPECT_EQ(inked_pixels(),
              (std::vector<std::string>{"13,8", "14,8", "13,9", "14,9", "13,10", "14,10"}));
}

TEST_F(TextOutputTest, AGlyphStandsOnItsBaselineWithOnlyItsInkDrawn) {
    FontHeader h = small_font();
    h.ascent = 6;
    h.height = 8;
    h.glyph_bytes = 8;
    h.glyph_count = 1;
    install_font(3, h, {0x81, 0, 0, 0, 0, 0, 0, 0x01});
    fill_rect(38, 90, 50, 105, 1);
    font_draw_char(3, '!', 40, 100, 2, 0);
    // Top row on row 94, ink only where bits are set; the rest keeps colour 1.
    EXPECT_EQ(pixel(40, 94), 2);
    EXPECT_EQ(pixel(47, 94), 2);
    EXPECT_EQ(pixel(47, 101), 2);
    EXPECT_EQ(pixel(41, 94), 1);
    EXPECT_EQ(pixel(40, 101), 1);
    EXPECT_EQ(pixel(40, 93), 1);
}

TEST_F(TextOutputTest, WideBitmapsAreDrawnWholeButAdvanceByTheirWidth) {
    FontHeader h = small_font();
    h.row_bytes = 2;
    h.glyph_bytes = 6;
    h.glyph_count = 1;
    h.widths[0] = 9;
    install_font(3, h, {0x80, 0x01, 0, 0, 0, 0});
    EXPECT_EQ(font_draw_string_at(3, "!!", 3, 20, 50), 0);
    EXPECT_EQ(inked_pixels(), (std::vector<std::string>{"20,48", "30,48", "35,48", "45,48"}));
    EXPECT_EQ(pen.x, 40);
}

TEST_F(TextOutputTest, AHeaderThatClaimsMoreThanTheGlyphMemoryDrawsOnlyWhatIsThere) {
    FontHeader h = small_font();
    h.height = 10;
    h.row_bytes = 4;
    h.glyph_bytes = 2;
    h.glyph_count = 60;
    install_font(3, h, {0, 0, 0x80, 0x01});
    EXPECT_EQ(font_draw_char(3, '"', 100, 50, 3, 0), 1);
    EXPECT_EQ(inked_pixels(), (std::vector<std::string>{"100,48", "115,48"}));
    EXPECT_EQ(font_draw_char(3, '\\', 100, 80, 3, 0), 59);  // wholly past the memory
    EXPECT_EQ(inked_pixels().size(), 2u);
}

TEST_F(TextOutputTest, StringAdvances) {
    install_font(3, small_font(0), small_glyphs);
    install_font(4, spaced_font(0), small_glyphs);
    install_font(5, spaced_font(1), small_glyphs);
    struct Case {
        int slot;
        const char* text;
        int advance;
    };
    const Case cases[] = {
        // Proportional: width + gap; a space without a glyph its own width;
        // a character without a glyph cell width + gap.
        {2, "!", 4},
        {2, "!\"", 10},
        {2, " ", 4},
        {2, "%", 7},
        {2, "\xC8", 7},
        {2, "! %", 15},
        // Fixed pitch: cell width + gap, spaces their own width.
        {3, "!", 7},
        {3, "!\" ", 18},
        // A space with a glyph: fixed pitch still uses the space width,
        // proportional the glyph's width.
        {4, " ", 4},
        {5, " ", 4},
        {5, " !", 10},
    };
    for (const Case& c : cases) {
        move_pen(100, 60);
        EXPECT_EQ(font_draw_string(c.slot, c.text, 0, 3, 0), 0);
        EXPECT_EQ(pen.x, 100 + c.advance) << "slot " << c.slot << " \"" << c.text << "\"";
        EXPECT_EQ(pen.y, 60);
    }
}

TEST_F(TextOutputTest, ASpaceWithAGlyphIsDrawnInFixedPitch) {
    install_font(4, spaced_font(0), small_glyphs);
    font_draw_string_at(4, " ", 3, 30, 40);
    EXPECT_EQ(inked_pixels(), (std::vector<std::string>{"30,38"}));
}

TEST_F(TextOutputTest, EachDirectionMovesThePenItsOwnWay) {
    // "!" advances 4 and "\"" 6; line steps are 5 (directions 0-3) or 3.
    // Leftward directions advance by the next character's width.
    struct Case {
        int direction;
        int second_x, second_y;  // where "\"" is drawn
        int end_x, end_y;
    };
    const Case cases[] = {
        {0, 104, 100, 110, 100}, {1, 94, 100, 88, 100}, {2, 100, 105, 100, 110},
        {3, 100, 95, 100, 90},   {4, 104, 97, 110, 94}, {5, 94, 103, 88, 106},
        {6, 104, 103, 110, 106}, {7, 94, 97, 88, 94},
    };
    for (const Case& c : cases) {
        std::fill(platform::cga_memory(), platform::cga_memory() + platform::cga_memory_bytes, 0);
        move_pen(100, 100);
        EXPECT_EQ(font_draw_string(2, "!\"", c.direction, 3, 0), 0);
        EXPECT_EQ(sorted(inked_pixels()), sorted({at(100, 98), at(c.second_x + 7, c.second_y)}))
            << "direction " << c.direction;
        EXPECT_EQ(pen.x, c.end_x) << "direction " << c.direction;
        EXPECT_EQ(pen.y, c.end_y) << "direction " << c.direction;
    }
}

TEST_F(TextOutputTest, RefusedStringsDrawNothingAndLeaveThePen) {
    struct Case {
        int slot, direction, style;
        int status;
    };
    const Case cases[] = {
        {2, 8, 0, string_bad_direction}, {2, -1, 0, string_bad_direction},
        {9, 8, 9, string_bad_direction}, {2, 0, 8, string_bad_style},
        {2, 0, -1, string_bad_style},    {8, 0, 0, string_bad_slot},
        {-1, 0, 0, string_bad_slot},     {5, 0, 0, string_slot_empty},
    };
    for (const Case& c : cases) {
        move_pen(50, 60);
        EXPECT_EQ(font_draw_string(c.slot, "!!", c.direction, 3, c.style), c.status);
        EXPECT_EQ(pen.x, 50);
        EXPECT_EQ(pen.y, 60);
    }
    EXPECT_TRUE(inked_pixels().empty());
    EXPECT_TRUE(events("text").empty());
}

TEST_F(TextOutputTest, AnEmptyStringLeavesEverythingAsItWas) {
    move_pen(7, 9);
    EXPECT_EQ(font_draw_string(2, "", 0, 3, 0), 0);
    EXPECT_EQ(pen.x, 7);
    EXPECT_EQ(pen.y, 9);
    EXPECT_TRUE(inked_pixels().empty());
    EXPECT_TRUE(events("text").empty());
}

TEST_F(TextOutputTest, DrawStringAtStartsFromThePositionGiven) {
    install_font(1, small_font(), small_glyphs);
    move_pen(0, 0);
    EXPECT_EQ(font_draw_string_at(1, "!\"#", 3, 20, 81), 0);
    EXPECT_EQ(pen.x, 20 + 4 + 6 + 3);
    EXPECT_EQ(pen.y, 81);
}

TEST_F(TextOutputTest, OneTextEventPerCallOfTheGame) {
    font_draw_string_at(2, "!\"#", 3, 20, 81);
    font_draw_char(2, '!', 5, 6, 1, 0);
    font_draw_char(2, '%', 9, 6, 1, 0);  // no glyph, but the game did draw it
    font_draw_char(9, '!', 5, 6, 1, 0);  // refused: nothing to log
    EXPECT_EQ(events("text"),
              (std::vector<std::string>{"lib2 3 20 81 !\"#", "lib2 1 5 6 !", "lib2 1 9 6 %"}));
}

}  // namespace
