// The band clearing, the fixed-pitch library-font strings and key_upper.
#include "play/text_helpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/font_files.h"
#include "graphics/video.h"
#include "play_fixture.h"
#include "support/headless_session.h"

namespace {

class TextHelpers : public ::testing::Test {
 protected:
    TextHelpers() {
        reset_video_state();
        graphics_init();
        set_video_mode(4, 0, 16);
        // A marker glyph inks one pixel at its text position, so the pixels on a baseline are the
        // character positions. The advance of 2 differs from both pitches under test, 9 and 6,
        // which would expose drawing that used the font's own advance.
        for (int slot = 0; slot < 2; ++slot) load_marker_font(slot, 2);
    }
    // The font slots outlive the fixture object, so they are reset here; this body runs before the
    // session member is destroyed.
    ~TextHelpers() override { reset_font_slots(); }

    // The x of every inked pixel on line y.
    static std::vector<int> inked_on_line(int y) {
        std::vector<int> xs;
        for (int x = 0; x < 320; ++x)
            if (zv_test::pixel(x, y) != 0) xs.push_back(x);
        return xs;
    }

    // As a member it is constructed before the constructor's body, so the graphics calls there
    // already run inside a session.
    zv_test::HeadlessSession session;
};

TEST_F(TextHelpers, DrawTextKeepsAFixedPitchWithNarrowSpaces) {
    struct Case {
        int font;
        const char* text;
        std::vector<int> xs;
    };
    // In font 0 "AB C" puts A at 10, B at 19, the space at 28 and, four pixels on, C at 32.
    const Case cases[] = {
        {0, "AB C", {10, 19, 32}},  // 9 a character, 4 a space
        {0, "A  B", {10, 27}},      // two spaces leave 8 pixels
        {1, "AB C", {10, 16, 25}},  // 6 a character, 3 a space
        {1, "MW", {10, 16}},        // whatever the glyphs are
        {2, "AB", {}},              // only fonts 0 and 1
    };
    int y = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("font ") + std::to_string(c.font) + " \"" + c.text + "\"");
        draw_text(c.font, c.text, 3, 10, y);
        EXPECT_EQ(inked_on_line(y), c.xs);
        // Nothing clears the screen between cases, so each gets a line of its own.
        y += 10;
    }
}

TEST_F(TextHelpers, DrawTextLogsTheWholeStringOnce) {
    draw_text(1, "PRESS ANY KEY....", 3, 1, 200);
    draw_text(0, "", 3, 1, 100);
    EXPECT_EQ(session.lines("text"),
              (std::vector<std::string>{"text lib1 3 1 200 PRESS ANY KEY...."}));
}

TEST_F(TextHelpers, BandsClearTheirLinesBothCornersIncluded) {
    struct Case {
        bool large;
        int x, y, width;
        int left, top, right, bottom;  // the cleared rectangle
    };
    // A band reaches from x to x + width and upwards from the baseline, 6 lines for the small one
    // and 8 for the large: 151 - 6 = 145, 164 - 8 = 156. In the second case 1 + 319 = 320 is cut
    // to 319.
    const Case cases[] = {
        {false, 1, 151, 105, 1, 145, 106, 151},
        {true, 1, 164, 319, 1, 156, 319, 164},  // clipped at the right edge
        {true, 38, 80, 43, 38, 72, 81, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        fill_rect(0, 0, 319, 199, 2);
        c.large ? clear_band_large(c.x, c.y, c.width) : clear_band_small(c.x, c.y, c.width);
        // The walk includes a border one pixel wide, which must keep colour 2, so a band that is
        // too large fails as well as one too small.
        for (int y = c.top - 1; y <= c.bottom + 1; ++y) {
            for (int x = c.left - 1; x <= c.right + 1; ++x) {
                if (x < 0 || x > 319) continue;
                const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                ASSERT_EQ(zv_test::pixel(x, y), inside ? 0 : 2) << x << "," << y;
            }
        }
    }
}

TEST(KeyUpper, OnlyLowerCaseLettersChange) {
    // '`' and '{' are the neighbours of 'a' and 'z' in ASCII. 0x161 has the low byte of 'a', so a
    // conversion that looked at that byte alone would change it.
    const std::pair<int, int> cases[] = {{'a', 'A'}, {'z', 'Z'},     {'m', 'M'},    {'A', 'A'},
                                         {'1', '1'}, {'`', '`'},     {'{', '{'},    {' ', ' '},
                                         {13, 13},   {0x143, 0x143}, {0x161, 0x161}};
    for (const auto& [key, upper] : cases) EXPECT_EQ(key_upper(key), upper) << key;
}

}  // namespace
