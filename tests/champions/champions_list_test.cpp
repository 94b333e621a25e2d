// The list at the end of a game: every champion on its line, the day's
// champion on a bar, the monochrome colours.
#include <gtest/gtest.h>

#include <cstring>

#include "champions_fixture.h"
#include "game/game_state.h"
#include "pictures/picture_store.h"

namespace {

using ChampionsList = ChampionsTest;

// Entry 1, BORIS, is highlighted: its text switches from font game0 to lib0, while its neighbours
// keep game0. Rows are 10 lines apart, starting at 80.
TEST_F(ChampionsList, TheHighlightedEntryStandsOnABarFittedToItsAmount) {
    start("");
    set_table({{"ANNA", 100}, {"BORIS", -25000}, {"CLEO", 7}});
    show_champions(1);
    const auto texts = session->lines("text");
    EXPECT_EQ(texts,
              (std::vector<std::string>{"text game0 1 60 80 ANNA", "text game0 1 220 80 100",
                                        "text lib0 1 60 90 BORIS", "text lib0 1 220 90 -25000",
                                        "text game0 1 60 100 CLEO", "text game0 1 220 100 7"}));
    // The bar: lines 82 to 90, from x 55 to 55 + 168 + 9 x 6.
    EXPECT_EQ(zv_test::pixel(55, 82), 2);
    // "-25000" has six characters, so the bar's last column is 55 + 168 + 54 = 277. The pixels
    // just past the right, left and top edges must still be background.
    EXPECT_EQ(zv_test::pixel(277, 90), 2);
    EXPECT_EQ(zv_test::pixel(278, 90), 0);
    EXPECT_EQ(zv_test::pixel(54, 86), 0);
    EXPECT_EQ(zv_test::pixel(100, 81), 0);
}

TEST_F(ChampionsList, TheHeadingStandsAcrossTheTopOfTheScreen) {
    start("");
    std::memset(picture_store + store_champions_header, 0xFF, champions_header_bytes);
    set_table({{"ANNA", 100}});
    show_champions(0);
    EXPECT_EQ(zv_test::pixel(0, 0), 3);
    EXPECT_EQ(zv_test::pixel(319, 55), 3);
    EXPECT_EQ(zv_test::pixel(0, 56), 0);
}

TEST_F(ChampionsList, MonochromeDrawsTheHighlightedEntryInColour0) {
    start("");
    mono_display = 1;
    set_table({{"ANNA", 100}});
    show_champions(0);
    EXPECT_EQ(session->lines("text"),
              (std::vector<std::string>{"text lib0 0 60 80 ANNA", "text lib0 0 220 80 100"}));
}

TEST_F(ChampionsList, NoHighlightAndAnEmptyList) {
    start("");
    set_table({{"ANNA", 100}});
    // An index of -1 highlights nobody, so ANNA keeps the plain font.
    show_champions(-1);
    EXPECT_EQ(session->lines("text"),
              (std::vector<std::string>{"text game0 1 60 80 ANNA", "text game0 1 220 80 100"}));
    set_table({});
    show_champions(-1);
    // The log runs on through the session: the two lines are those of the first call, so the empty
    // list added no text.
    EXPECT_EQ(session->lines("text").size(), 2u);
    EXPECT_EQ(session->lines("mode").back(), "mode 4 0 16");
}

}  // namespace
