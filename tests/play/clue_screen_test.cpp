// The clue screen's header and lines, the value tables, and the score
// figures under the podiums.
#include "play/clue_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "pictures/offscreen_page.h"
#include "play_fixture.h"
#include "questions/question_data.h"
#include "support/headless_session.h"

namespace {

// The clue screen's width rule: 9 pixels a character, 4 a space.
int width_of(const std::string& text) {
    int width = 0;
    for (char ch : text) width += ch == ' ' ? 4 : 9;
    return width;
}

// Rebuilds the log line for centred text: font, colour, x, baseline, then the text. The half width
// is rounded down, so "ONE LINE ONLY" is 11 x 9 + 2 x 4 = 107 wide and starts at 160 - 53 = 107.
std::string centred(const std::string& text, int y) {
    return "text game0 3 " + std::to_string(160 - width_of(text) / 2) + " " + std::to_string(y) +
           " " + text;
}

// Gives each test its own session and known globals. The session is a member, so it exists before
// the constructor body makes its first graphics call and is still there when the destructor
// empties the font slots.
class ClueScreen : public ::testing::Test {
 protected:
    ClueScreen() {
        reset_video_state();
        graphics_init();
        set_video_mode(4, 1, 17);
        // The score figures use slot 1, logged as "lib1". An advance of 6 pixels a character is
        // what the expected x positions of the figures are worked out from.
        load_marker_font(1, 6);
        current_round = 0;
        // The contestants are globals, so scores left by an earlier test would show up in the
        // figures.
        for (auto& seat : contestants) seat.score = 0;
    }
    ~ClueScreen() override { reset_font_slots(); }

    // Writes straight into the shared question table, so it has to come before the show_clue call
    // that reads the name.
    static void name_category(int round, int c, const char* name) {
        std::strcpy(question_rounds[round].category[c], name);
    }

    zv_test::HeadlessSession session;
};

// The label is rebuilt from the value in the table, not from a second list, so a change to one
// table without the other fails here.
TEST(ClueValues, EachRowOfEachRoundHasItsValueAndLabel) {
    const int32_t first[5] = {100, 200, 300, 400, 500};
    const int32_t second[5] = {200, 400, 600, 800, 1000};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(clue_values[0][r], first[r]);
        EXPECT_EQ(clue_values[1][r], second[r]);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(std::string(value_labels[round][r]),
                      "          $" + std::to_string(clue_values[round][r]));
        }
    }
}

TEST_F(ClueScreen, HeaderIsTheNameAfterItsTildeWithTheRowsLabel) {
    struct Case {
        int round;
        const char* name;
        int row;
        std::string header;
    };
    // Only the first "~" splits the name, so "A~B~C" leaves "B~C", and a name without one is used
    // whole. Each ">" becomes a space, and no_board_row leaves the value label off.
    const Case cases[] = {
        {0, "RIVERS", 0, "RIVERS          $100"},
        {0, "OLD>MAPS~OLD MAPS AND CHARTS", 2, "OLD MAPS AND CHARTS          $300"},
        {1, "SPACE>TRAVEL", 4, "SPACE TRAVEL          $1000"},
        {1, "A~B~C", 1, "B~C          $400"},
        {0, "FINAL>THOUGHTS", no_board_row, "FINAL THOUGHTS"},
    };
    for (const Case& c : cases) {
        current_round = c.round;
        name_category(c.round, 3, c.name);
        // The log keeps growing over the cases, so each one looks only at what it added. An empty
        // clue must add one text line, the header.
        const std::size_t before = session.lines("text").size();
        show_clue("", 3, 3, c.row);
        const auto texts = session.lines("text");
        ASSERT_EQ(texts.size(), before + 1) << c.name;
        EXPECT_EQ(texts.back(), centred(c.header, 20)) << c.name;
    }
}

TEST_F(ClueScreen, EachLineIsCentredTenPixelsBelowTheLast) {
    struct Case {
        const char* clue;
        std::vector<std::string> lines;  // the drawn lines, after the header
    };
    // Line n, counted from 0, has its baseline at 80 + 10 x n whether or not the lines before it
    // hold text. That is why ">LOWER" starts at 90.
    const Case cases[] = {
        {"ONE LINE ONLY", {centred("ONE LINE ONLY", 80)}},
        {"L1>L2>L3>L4>L5>L6>L7>L8",
         {centred("L1", 80), centred("L2", 90), centred("L3", 100), centred("L4", 110),
          centred("L5", 120), centred("L6", 130), centred("L7", 140), centred("L8", 150)}},
        // An empty line keeps its place; a ">" at the end starts none.
        {"ABOVE>>BELOW", {centred("ABOVE", 80), centred("BELOW", 100)}},
        {"FIRST>SECOND>", {centred("FIRST", 80), centred("SECOND", 90)}},
        {">LOWER", {centred("LOWER", 90)}},
        {"TWO  SPACES", {centred("TWO  SPACES", 80)}},
    };
    name_category(0, 0, "RIVERS");
    for (const Case& c : cases) {
        const std::size_t before = session.lines("text").size();
        show_clue(c.clue, 3, 0, 0);
        const auto texts = session.lines("text");
        // The extra 1 skips the header, which is drawn before the clue's lines.
        const std::vector<std::string> drawn(texts.begin() + static_cast<long>(before) + 1,
                                             texts.end());
        EXPECT_EQ(drawn, c.lines) << c.clue;
    }
}

TEST_F(ClueScreen, ClearsThePageAndShowsIt) {
    // Filling the page with ones first means any byte the clearing misses stays visible. The empty
    // name, empty clue and missing row label leave nothing to draw over it.
    std::memset(offscreen_page, 0xFF, offscreen_page_bytes);
    name_category(0, 0, "");
    show_clue("", 3, 0, no_board_row);
    for (std::size_t i = 0; i < offscreen_page_bytes; ++i) ASSERT_EQ(offscreen_page[i], 0) << i;
    // The screen memory has to equal the page, which shows that the cleared page was also copied
    // out.
    EXPECT_EQ(std::memcmp(platform::cga_memory(), offscreen_page, page_image_bytes), 0);
}

// Where each seat's figure starts: right-aligned at 81 + 104 x seat.
TEST_F(ClueScreen, ScoresAreRightAlignedUnderTheirDollarSigns) {
    contestants[0].score = 300;
    contestants[1].score = -300;
    contestants[2].score = 1000;
    show_scores(-1);
    // The three dollar signs come first, then the figures. At 6 pixels a character, "300" starts
    // at 81 - 18 = 63 and "-300" at 185 - 24 = 161.
    const std::vector<std::string> expected = {
        "text lib1 3 32 80 $",   "text lib1 3 136 80 $",    "text lib1 3 240 80 $",
        "text lib1 3 63 81 300", "text lib1 3 161 81 -300", "text lib1 3 265 81 1000",
    };
    EXPECT_EQ(session.lines("text"), expected);
}

// The minus sign counts as a character: -999999 has seven and is drawn, -1000000 has eight and is
// not.
TEST_F(ClueScreen, FiguresOfEightCharactersAreNotDrawn) {
    const struct {
        int32_t score;
        bool drawn;
    } cases[] = {{9999999, true}, {10000000, false}, {-999999, true}, {-1000000, false}, {0, true}};
    for (const auto& c : cases) {
        contestants[0].score = c.score;
        const std::size_t before = session.lines("text").size();
        show_scores(0);
        const auto texts = session.lines("text");
        const std::string figure = std::to_string(c.score);
        bool found = false;
        for (std::size_t i = before; i < texts.size(); ++i) {
            // Matching the baseline 81 along with the figure keeps the tail of a longer number
            // from counting as this one.
            found = found || texts[i].ends_with(" 81 " + figure);
        }
        EXPECT_EQ(found, c.drawn) << c.score;
    }
}

// Only the named seat's area (x 38 + 104 s to 81 + 104 s, lines 74 to 80)
// is blanked first; -1 blanks none.
TEST_F(ClueScreen, OnlyTheChangedSeatsAreaIsCleared) {
    for (int seat : {-1, 0, 1, 2}) {
        // Repaints a band over all three areas for each pass, so that a zero pixel can only come
        // from this call's blanking.
        fill_rect(0, 70, 319, 85, 1);
        show_scores(seat);
        for (int s = 0; s < 3; ++s) {
            int blank = 0;
            for (int y = 74; y <= 80; ++y) {
                for (int x = 38 + 104 * s; x <= 81 + 104 * s; ++x) {
                    blank += zv_test::pixel(x, y) == 0;
                }
            }
            const int area = 7 * 44;
            if (s == seat) {
                EXPECT_GT(blank, area - 10) << "seat " << s << " after show_scores(" << seat << ")";
            } else {
                EXPECT_EQ(blank, 0) << "seat " << s << " after show_scores(" << seat << ")";
            }
        }
        // The pixel just left of the area and the one just above it keep their colour, so the
        // blanking does not spill over. For seat -1 the first check falls back to seat 0.
        EXPECT_EQ(zv_test::pixel(37 + 104 * std::max(seat, 0), 76), 1);
        EXPECT_EQ(zv_test::pixel(38, 73), 1);
    }
}

}  // namespace
