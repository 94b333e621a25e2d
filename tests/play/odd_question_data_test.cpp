// Question data at and past what the shipped sets hold: texts as long as
// their fields, line breaks in odd places, phrase numbers without a phrase,
// responses of nothing but marks. The screens keep their layout rules and
// stay inside the screen (the sanitizer build watches the tables).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "pictures/board.h"
#include "play/clue_screen.h"
#include "play/responses.h"
#include "play/timers.h"
#include "play_fixture.h"
#include "questions/question_data.h"

namespace {

class OddQuestionData : public PlayTest {
 protected:
    // The baselines of the game-font lines drawn below the clue header.
    std::vector<int> clue_baselines() const {
        std::vector<int> found;
        for (const std::string& text : texts()) {
            int colour = 0, x = 0, y = 0;
            if (std::sscanf(text.c_str(), "game0 %d %d %d", &colour, &x, &y) == 3 && y >= 80)
                found.push_back(y);
        }
        return found;
    }

    // True when some pixel from (x0, y0) to (x1, y1) holds ink.
    static bool inked(int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (zv_test::pixel(x, y) != 0) return true;
        return false;
    }

    // The screen lines that hold any ink.
    static std::vector<int> inked_lines() {
        std::vector<int> lines;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 320; ++x) {
                if (zv_test::pixel(x, y) != 0) {
                    lines.push_back(y);
                    break;
                }
            }
        }
        return lines;
    }
};

TEST_F(OddQuestionData, ClueLinesKeepTheirPlacesAndOnlyThoseOnTheScreenAreDrawn) {
    std::string many_lines;
    for (int i = 0; i < 59; ++i) many_lines += "A>";
    const struct {
        std::string clue;
        std::vector<int> baselines;
    } cases[] = {
        {"ONE>>THREE>", {80, 100}},  // an empty line keeps its place, a last ">" adds none
        {">SECOND", {90}},
        {std::string(119, '>'), {}},
        {many_lines + "A", {80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clue);
        run("", 1, [&] {
            std::snprintf(question_rounds[0].clue[0][0], clue_bytes, "%s", c.clue.c_str());
            show_clue(question_rounds[0].clue[0][0], 3, 0, 0);
        });
        EXPECT_EQ(clue_baselines(), c.baselines);
    }
}

TEST_F(OddQuestionData, ALineWiderThanTheScreenIsCutAtItsEdgesNotWrapped) {
    run("", 1, [] {
        std::snprintf(question_rounds[0].category[0], category_bytes, "%s",
                      std::string(category_bytes - 1, 'W').c_str());
        std::snprintf(question_rounds[0].clue[0][0], clue_bytes, "%s",
                      std::string(clue_bytes - 1, 'W').c_str());
        show_clue(question_rounds[0].clue[0][0], 3, 0, 0);
    });
    // Ink only on the lines of the header's glyphs and the clue line's.
    for (int y : inked_lines()) EXPECT_TRUE((y >= 12 && y <= 19) || (y >= 72 && y <= 79)) << y;
    EXPECT_TRUE(inked(0, 8, 72, 79));
    EXPECT_TRUE(inked(311, 319, 72, 79));
}

TEST_F(OddQuestionData, CategoryNamesOfAnyShapeMakeABoardAndAHeader) {
    const std::string longest(category_bytes - 1, 'M');
    const char* const names[category_count] = {longest.c_str(), ">", "~", ">>~>", "", "A>B>C~D>E"};
    run("", 1, [&] {
        for (int c = 0; c < category_count; ++c) {
            std::snprintf(question_rounds[0].category[c], category_bytes, "%s", names[c]);
        }
        draw_board(question_rounds[0].category);
        for (int c = 0; c < category_count; ++c) show_clue("CLUE", 3, c, 4);
    });
    // The header is the part after the first "~", line breaks as spaces.
    const std::string label = value_labels[0][4];
    EXPECT_TRUE(drew_text(" 20 " + longest + label));
    EXPECT_TRUE(drew_text(" 20 " + label));
    EXPECT_TRUE(drew_text(" 20 D E" + label));
}

TEST_F(OddQuestionData, APhraseNumberWithoutAPhraseTakesKeyTwoOrNoKeyAtAll) {
    const struct {
        int phrase;
        bool key_two_taken;
    } cases[] = {{8, true}, {9, true}, {18, false}, {-1, false}, {1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        char buffer[response_buffer_bytes] = {};
        int seconds = 0;
        run("key 2\ntype ab\nkey ENTER\nwait 31\n", 1, [&] {
            question_rounds[0].phrase[0][0] = static_cast<int16_t>(c.phrase);
            seconds = input_response(buffer, response_x, response_y, response_limit,
                                     response_clock_seconds, 0, 0);
            show_correct_question(0, 0);
        });
        EXPECT_EQ(std::string(buffer), c.key_two_taken ? "AB" : "");
        EXPECT_EQ(seconds >= 0, c.key_two_taken);
        EXPECT_EQ(tunes("error") > 0, !c.key_two_taken);
        // The correct question's phrase line is empty, centred on nothing.
        EXPECT_TRUE(drew("game0 3 160 186 "));
    }
}

}  // namespace
