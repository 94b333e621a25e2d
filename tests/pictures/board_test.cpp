// The board: its composition from the store, the category labels and their
// layout rule, the played clues and finished categories, the highlighted
// column, the chosen value in big figures and the menus.
#include "pictures/board.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "graphics/video.h"
#include "pictures/offscreen_page.h"
#include "pictures/picture_store.h"
#include "pictures/screens_fixture.h"
#include "platform/platform.h"
#include "sound/speaker_driver.h"

namespace {

// The six names of a round's board.
struct Names {
    char names[6][category_bytes];
    // The list must hold at least six names, and each must fit in category_bytes with its
    // terminating zero, because strcpy checks neither.
    explicit Names(const std::vector<const char*>& given) {
        std::memset(names, 0, sizeof names);
        for (std::size_t c = 0; c < 6; ++c) std::strcpy(names[c], given[c]);
    }
};

// Between them the names cover one line, two lines, a tail after "~" that the board leaves out,
// wide letters, and a ">" that comes too late to start a second line.
const Names sample_names({"RIVERS", "OLD>MAPS~OLD MAPS AND CHARTS", "PEAKS", "TNT>TRICKS", "A~B>C",
                          "POETRY>IN VERSE"});

std::vector<int> glyph_xs(const char* line, int c) {
    std::vector<int> xs(40);
    // The vector starts at the full capacity handed to the function and is then cut to the number
    // of glyphs returned, so comparisons see no padding.
    xs.resize(static_cast<std::size_t>(label_glyph_positions(line, c, xs.data(), 40)));
    return xs;
}

TEST(BoardLabels, MeasureFollowsTheWidthAndGapRule) {
    struct Case {
        const char* line;
        int c;
        LabelLine layout;
    };
    // The cases follow w = letters * (5 + gap) plus one for each wide letter, x = 19 + 48 * c +
    // (42 - w) / 2, and a budget of 44 - w that stops at 0. "A" has w = 7, so it moves in by 35 /
    // 2 = 17 and keeps a budget of 37. An empty line has w = 0 and lands at 19 + 21 = 40.
    const Case cases[] = {
        // Up to six characters: gap 2, and the gaps count in the width.
        {"RIVERS", 0, {19, 2, 2}},
        {"RIVERS", 5, {19 + 240, 2, 2}},
        {"A", 1, {19 + 48 + 17, 2, 37}},
        {"TNT", 2, {19 + 96 + 9, 2, 20}},  // w = 18 + 3 + 3 = 24
        // Seven and more: gap 1; the halving rounds toward zero.
        {"ABCDEFG", 0, {19 + 0, 1, 2}},         // w = 42
        {"ABCDEFGH", 3, {19 + 144 - 3, 1, 0}},  // w = 48: (42 - 48) / 2 = -3
        {"TMYABCDE", 0, {15, 1, 0}},            // w = 51: (42 - 51) / 2 = -4
        {"ABCDEFGT", 0, {16, 1, 0}},            // w = 49, budget 0 from 44 or more
        {"ABCDEFT", 0, {19, 1, 1}},             // w = 43, budget 1
        // A line ends at ">", "~" or the end of the name.
        {"RIVERS>AND LAKES", 0, {19, 2, 2}},
        {"RIVERS~LONG NAME", 0, {19, 2, 2}},
        {"", 0, {40, 2, 44}},
    };
    for (const Case& k : cases) {
        const LabelLine got = measure_label_line(k.line, k.c);
        EXPECT_EQ(got.x, k.layout.x) << k.line << " in column " << k.c;
        EXPECT_EQ(got.gap, k.layout.gap) << k.line;
        EXPECT_EQ(got.budget, k.layout.budget) << k.line;
    }
}

TEST(BoardLabels, WideLettersTakeAPixelMoreWhileTheBudgetLasts) {
    struct Case {
        const char* line;
        std::vector<int> xs;
    };
    // A letter normally advances by 5 plus the gap. In "TAAAAA" w is 43, so the budget of 1 lets T
    // advance 8 instead of 7. In "TTAAAA" w is 44, which moves the start to 18 and leaves no
    // budget, so both Ts advance 7.
    const Case cases[] = {
        {"RIVERS", {19, 26, 33, 40, 47, 54}},
        {"TNT", {28, 36, 44}},
        // Budget 1: one wide letter gets its pixel; budget 0: none does.
        {"TAAAAA", {19, 27, 34, 41, 48, 55}},
        {"TTAAAA", {18, 25, 32, 39, 46, 53}},
        {"ABCDEFT", {19, 25, 31, 37, 43, 49, 55}},
        {"TMYABCDE", {15, 21, 27, 33, 39, 45, 51, 57}},
        {"AB>CD", {33, 40}},
    };
    for (const Case& k : cases) EXPECT_EQ(glyph_xs(k.line, 0), k.xs) << k.line;
}

TEST(BoardLabels, SecondLineFollowsAGreaterThanBeforeAnyTilde) {
    // The result points into the name itself and runs on through any "~" tail, so whoever uses it
    // must stop at the line end again. A ">" with nothing after it gives an empty line, not null.
    EXPECT_STREQ(label_second_line("OLD>MAPS~OLD MAPS AND CHARTS"), "MAPS~OLD MAPS AND CHARTS");
    EXPECT_EQ(label_second_line("A~B>C"), nullptr);
    EXPECT_EQ(label_second_line("RIVERS"), nullptr);
    EXPECT_STREQ(label_second_line("A>"), "");
}

class Board : public ScreensTest {};

// Every pixel of line y (within the board's columns) that is of colour 3.
std::vector<int> inked(int y) {
    std::vector<int> xs;
    // Pixels 16 to 303 are the six columns of 48; the side borders, four bytes wide each, are left
    // out.
    for (int x = 16; x < 304; ++x) {
        if (zv_test::pixel(x, y) == 3) xs.push_back(x);
    }
    return xs;
}

// The pixels the label lines' glyphs cover, as the layout rule places them.
std::vector<int> expected_ink(const std::vector<const char*>& lines, int shift) {
    // Each glyph counts as six solid pixels. Glyph positions are at least six apart and columns
    // run left to right, so the list comes out ascending without duplicates, just as a scan of the
    // line yields it.
    std::vector<int> xs;
    for (int c = 0; c < 6; ++c) {
        // A null entry stands for a category without that line.
        if (lines[static_cast<std::size_t>(c)] == nullptr) continue;
        for (int x : glyph_xs(lines[static_cast<std::size_t>(c)], c)) {
            for (int i = 0; i < 6; ++i) xs.push_back(x + shift + i);
        }
    }
    return xs;
}

TEST_F(Board, DrawBoardPutsEveryPieceInPlace) {
    draw_board(sample_names.names);
    EXPECT_EQ(current_video_mode, 4);
    EXPECT_EQ(platform::palette_rgb(3), 0xFFFFFFu);  // palette 1: white
    for (int x : {0, 1, 2, 3, 76, 77, 78, 79}) {
        EXPECT_TRUE(screen_rect_is(0, x, 152, 1, marker::side_border)) << x;
    }
    for (int c = 0; c < 6; ++c) {
        // A column is 12 bytes, or 48 pixels, and the first follows the four border bytes. The
        // rectangle checks take top line, byte column, height in lines and width in bytes.
        const int x = 4 + 12 * c;
        EXPECT_TRUE(screen_rect_is(0, x, 8, 12, marker::category_box)) << c;
        EXPECT_TRUE(screen_rect_is(24, x, 8, 12, marker::category_box)) << c;
        for (int r = 0; r < 5; ++r) {
            const int top = 32 + 24 * r;
            EXPECT_TRUE(screen_rect_is(top, x, 8, 12, marker::clue_box));
            EXPECT_TRUE(
                screen_rect_is(top + 8, x, 8, 12, static_cast<uint8_t>(marker::value_label + r)))
                << c << r;
            EXPECT_TRUE(screen_rect_is(top + 16, x, 8, 12, marker::clue_box));
        }
    }
    EXPECT_TRUE(screen_rect_is(152, 0, 16, 80, 0));
    EXPECT_TRUE(screen_rect_is(186, 0, 14, 80, marker::category_menu));
}

TEST_F(Board, LabelsStandOnTheBoardAndOnePixelLeftInTheMenu) {
    draw_board(sample_names.names);
    const std::vector<const char*> first = {"RIVERS", "OLD", "PEAKS", "TNT", "A", "POETRY"};
    const std::vector<const char*> second = {nullptr,  "MAPS",  nullptr,
                                             "TRICKS", nullptr, "IN VERSE"};
    for (int y = 8; y < 15; ++y) EXPECT_EQ(inked(y), expected_ink(first, 0)) << y;
    for (int y = 16; y < 23; ++y) EXPECT_EQ(inked(y), expected_ink(second, 0)) << y;
    for (int y = 170; y < 177; ++y) EXPECT_EQ(inked(y), expected_ink(first, -1)) << y;
    for (int y = 178; y < 185; ++y) EXPECT_EQ(inked(y), expected_ink(second, -1)) << y;
    EXPECT_TRUE(inked(15).empty());
    EXPECT_TRUE(inked(23).empty());
}

TEST_F(Board, DrawBoardKeepsTheLabelBandAndTheLabelledMenu) {
    draw_board(sample_names.names);
    // 72 bytes from byte 4 take in the six columns without the borders.
    const std::vector<uint8_t> band = screen_rect(8, 4, 16, 72);
    std::vector<uint8_t> kept(category_strip_bytes);
    from_store(store_category_strip, kept.data(), kept.size());
    // The store holds pictures even lines first.
    std::vector<uint8_t> band_as_picture;
    // The first pass collects rows 0, 2 to 14 and the second rows 1, 3 to 15, so row 1 begins at
    // byte 8 * 72 = 576 of the picture.
    for (int half = 0; half < 2; ++half) {
        for (int row = half; row < 16; row += 2) {
            band_as_picture.insert(band_as_picture.end(), band.begin() + 72 * row,
                                   band.begin() + 72 * (row + 1));
        }
    }
    EXPECT_EQ(kept, band_as_picture);

    // Drawn again from the store, the board is the one shown.
    std::vector<uint8_t> shown(platform::cga_memory(), platform::cga_memory() + page_image_bytes);
    // redraw_board composes in the off-screen page, which is why that page, and not the screen, is
    // compared with the copy taken before.
    redraw_board();
    EXPECT_EQ(std::memcmp(offscreen_page, shown.data(), page_image_bytes), 0);
}

TEST_F(Board, RedrawBlanksPlayedCluesAndCoversFinishedCategories) {
    draw_board(sample_names.names);
    // Column 2 loses all five clues and so counts as finished; columns 0 and 3 clues further on
    // test that one played clue doesn't cover a category's menu entry.
    for (int r = 0; r < 5; ++r) clue_used[2][r] = 1;
    clue_used[0][3] = 1;
    clue_used[5][0] = 1;
    redraw_board();
    // The screen still shows what draw_board left, so this copy serves as the labelled menu to
    // compare the page with.
    const std::vector<uint8_t> on_screen = screen_rect(168, 0, 32, 80);
    for (int c = 0; c < 6; ++c) {
        const int x = 4 + 12 * c;
        for (int r = 0; r < 5; ++r) {
            const uint8_t label =
                clue_used[c][r] ? marker::clue_box : static_cast<uint8_t>(marker::value_label + r);
            EXPECT_TRUE(page_rect_is(40 + 24 * r, x, 8, 12, label)) << c << " " << r;
        }
        // Only the finished category's entry is covered, lines 168 to 185.
        EXPECT_EQ(page_rect_is(168, x, 18, 12, marker::blank_patch), c == 2) << c;
    }
    EXPECT_TRUE(page_rect_is(186, 28, 14, 12, marker::category_menu));
    // The rest of the menu is the labelled one drawn at the start.
    EXPECT_EQ(page_byte(4, 172), on_screen[80 * 4 + 4]);
    // Nothing reaches the screen until it is shown.
    EXPECT_FALSE(screen_rect_is(40, 4, 8, 12, marker::clue_box));
    show_board_page();
    EXPECT_TRUE(screen_rect_is(112, 4, 8, 12, marker::clue_box));
}

// The colour each pixel takes in the highlighted column.
uint8_t highlighted(uint8_t byte, bool mono) {
    uint8_t out = 0;
    for (int shift = 0; shift < 8; shift += 2) {
        // Flipping the low bit of each field turns 0xE4 (colours 3, 2, 1, 0) into 0xB1 (2, 3, 0,
        // 1). On a mono display the 2 then becomes 0, giving 0x31.
        int colour = ((byte >> shift) & 3) ^ 1;  // 0 <-> 1, 2 <-> 3
        if (mono && colour == 2) colour = 0;
        out = static_cast<uint8_t>(out | colour << shift);
    }
    return out;
}

TEST_F(Board, HighlightInvertsTheColumnAndShowsItsValueMenu) {
    for (int mono : {0, 1}) {
        mono_display = mono;
        std::memset(clue_used, 0, sizeof clue_used);
        clue_used[4][1] = clue_used[4][3] = 1;
        // Drawing the board again gives the second pass an unhighlighted column to start from; the
        // inversion is judged against the copy taken next.
        draw_board(sample_names.names);
        const std::vector<uint8_t> before = screen_rect(0, 0, 152, 80);
        highlight_category(4);
        const std::vector<uint8_t> after = screen_rect(0, 0, 152, 80);
        for (int y = 0; y < 152; ++y) {
            for (int x = 0; x < 80; ++x) {
                const uint8_t old = before[80 * y + x];
                // Category 4 starts at byte 4 + 12 * 4 = 52 and is 12 bytes wide.
                const bool in_column = x >= 52 && x < 64;
                ASSERT_EQ(after[80 * y + x], in_column ? highlighted(old, mono) : old)
                    << "mono " << mono << " x " << x << " y " << y;
            }
        }
        // Value entries start at byte 16 and are 12 wide, so the two played clues leave blank
        // patches at bytes 28 and 52 while the other three entries stay.
        for (int r = 0; r < 5; ++r) {
            const uint8_t entry = clue_used[4][r] ? marker::blank_patch : marker::value_menu;
            EXPECT_TRUE(screen_rect_is(168, 16 + 12 * r, 18, 12, entry)) << r;
        }
        EXPECT_TRUE(screen_rect_is(168, 0, 18, 16, marker::value_menu));
        EXPECT_TRUE(screen_rect_is(186, 0, 14, 80, marker::value_menu));
    }
}

TEST(BoardValues, FiguresOfEachValue) {
    // An entry holds the byte column of the dollar sign, the leading figure and the number of
    // zeros. Figures stand 16 bytes apart: four take 64 bytes and start at 8 to be centred, while
    // the five of 1000 fill all 80 and start at 0.
    const ValueFigures expected[2][5] = {{{8, 1, 2}, {8, 2, 2}, {8, 3, 2}, {8, 4, 2}, {8, 5, 2}},
                                         {{8, 2, 2}, {8, 3, 2}, {8, 4, 2}, {8, 5, 2}, {0, 1, 3}}};
    for (int round = 0; round < 2; ++round) {
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(value_figures[round][r].dollar_column, expected[round][r].dollar_column);
            EXPECT_EQ(value_figures[round][r].leading_figure, expected[round][r].leading_figure);
            EXPECT_EQ(value_figures[round][r].zeros, expected[round][r].zeros);
        }
    }
}

// The marker of each byte column across line 68 (0 where nothing is).
std::vector<uint8_t> figures_on_screen() {
    std::vector<uint8_t> row;
    for (int x = 0; x < 80; ++x) row.push_back(ScreensTest::page_byte(x, 68));
    return row;
}

std::vector<uint8_t> figures_at(const std::vector<std::pair<int, int>>& placed) {
    std::vector<uint8_t> row(80, 0);
    for (const auto& [x, figure] : placed) {
        // A figure covers 14 bytes of its 16-byte step, leaving two zero bytes before the next.
        // The last start used is 64, which ends at byte 77.
        for (int i = 0; i < 14; ++i)
            row[static_cast<std::size_t>(x + i)] =
                static_cast<uint8_t>(marker::big_figure + figure);
    }
    return row;
}

TEST_F(Board, BigValuesStandInTheirColumns) {
    struct Case {
        int round;
        int row;
        std::vector<std::pair<int, int>> placed;  // byte column, figure picture
    };
    // Picture 6 is the dollar sign and 0 to 5 are the figures, so round 1, row 2 reads as a dollar
    // sign, 4, 0, 0.
    const Case cases[] = {
        {0, 0, {{8, 6}, {24, 1}, {40, 0}, {56, 0}}},
        {0, 4, {{8, 6}, {24, 5}, {40, 0}, {56, 0}}},
        {1, 2, {{8, 6}, {24, 4}, {40, 0}, {56, 0}}},
        {1, 4, {{0, 6}, {16, 1}, {32, 0}, {48, 0}, {64, 0}}},
    };
    for (const Case& k : cases) {
        current_round = k.round;
        // Filling the page with 0xFF first means that the zeros found around the figures, and in
        // the page's very last byte, were written by show_big_value.
        std::memset(offscreen_page, 0xFF, offscreen_page_bytes);
        show_big_value(k.row);
        EXPECT_EQ(figures_on_screen(), figures_at(k.placed)) << k.round << " " << k.row;
        EXPECT_TRUE(page_rect_is(0, 0, 68, 80, 0));
        EXPECT_TRUE(page_rect_is(132, 0, 68, 80, 0));
        EXPECT_EQ(offscreen_page[offscreen_page_bytes - 1], 0);
        EXPECT_EQ(std::memcmp(platform::cga_memory(), offscreen_page, page_image_bytes), 0);
    }
}

TEST_F(Board, ChosenValuePlaysTheRisingSweepOnlyWithSoundOn) {
    sound_install();
    for (int on : {1, 0}) {
        sound_on = on;
        draw_board(sample_names.names);
        highlight_category(0);
        // Counting after the board is drawn and highlighted leaves only tunes started by
        // show_chosen_value to make a difference: one with sound on, none with it off.
        const std::size_t before = session.lines("tune").size();
        show_chosen_value(2);
        const auto tunes = session.lines("tune");
        EXPECT_EQ(tunes.size(), before + static_cast<std::size_t>(on));
        if (on) {
            EXPECT_EQ(tunes.back(), "tune rising_sweep 255");
        }
        // The screen is blank afterwards.
        EXPECT_TRUE(screen_rect_is(0, 0, 200, 80, 0));
    }
    // The driver was installed for this test, so it is removed and reset to keep its state from
    // reaching later tests.
    sound_remove();
    reset_sound_driver();
}

TEST_F(Board, PhraseMenuReplacesTheBottomStrip) {
    draw_board(sample_names.names);
    show_phrase_menu();
    EXPECT_TRUE(screen_rect_is(168, 0, 32, 80, marker::phrase_menu));
    EXPECT_TRUE(screen_rect_is(32, 4, 8, 12, marker::clue_box));
}

}  // namespace
