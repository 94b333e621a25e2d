// The question-set checker refuses a category label line exactly when the
// board would draw it past its column, on the board or in the menu.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "checks.h"
#include "pictures/board.h"
#include "questions/question_data.h"

namespace {

// Whether the board keeps every glyph of the line inside column c: the
// menu's copy (one pixel left) from the column's left edge, the board's up
// to its right edge.
bool fits_on_board(const std::string& line, int c) {
    std::vector<int> xs(64);
    const int n = label_glyph_positions(line.c_str(), c, xs.data(), 64);
    if (n == 0) return true;
    const int left = 16 + 48 * c;
    return xs[0] - 1 >= left && xs[static_cast<std::size_t>(n - 1)] + 5 <= left + 47;
}

// Lines of every length up to 12 with 0 to all of their letters wide, the
// wide ones first or last.
std::vector<std::string> sample_lines() {
    std::vector<std::string> lines;
    for (int n = 1; n <= 12; ++n) {
        for (int wide = 0; wide <= n; ++wide) {
            lines.push_back(std::string(wide, 'M') + std::string(n - wide, 'A'));
            lines.push_back(std::string(n - wide, 'E') + std::string(wide, 'T'));
        }
    }
    return lines;
}

// Every label line of the built question sets.
std::vector<std::string> shipped_lines() {
    std::vector<std::string> lines;
    for (int set = 1; set <= 38; ++set) {
        std::ifstream file(std::string(ZOLTRIVA_GAME_DIR) + "/z" + std::to_string(set) + ".zvq",
                           std::ios::binary);
        const std::vector<uint8_t> image((std::istreambuf_iterator<char>(file)),
                                         std::istreambuf_iterator<char>());
        static QuestionRound rounds[2];
        if (image.empty() || decode_question_image(image.data(), image.size(), rounds) != 0) {
            continue;
        }
        for (const QuestionRound& round : rounds) {
            for (int c = 0; c < 6; ++c) {
                const char* name = round.category[c];
                lines.emplace_back(name, std::strcspn(name, ">~"));
                if (const char* second = label_second_line(name)) {
                    lines.emplace_back(second, std::strcspn(second, ">~"));
                }
            }
        }
    }
    return lines;
}

TEST(BoardLabelsAndChecker, AgreeOnWhichLinesFit) {
    int fitting = 0;
    for (const std::string& line : sample_lines()) {
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(board_label_line_fits(line), fits_on_board(line, c))
                << "'" << line << "' in column " << c;
        }
        fitting += board_label_line_fits(line);
    }
    // Both answers occur, so the comparison means something.
    EXPECT_GT(fitting, 20);
    EXPECT_LT(fitting, static_cast<int>(sample_lines().size()) - 20);
}

TEST(BoardLabelsAndChecker, EveryShippedLabelFitsItsColumn) {
    const auto lines = shipped_lines();
    EXPECT_GT(lines.size(), 100u) << "the built question sets were not found";
    for (const std::string& line : lines) {
        EXPECT_TRUE(board_label_line_fits(line)) << line;
        for (int c = 0; c < 6; ++c) EXPECT_TRUE(fits_on_board(line, c)) << line << " " << c;
    }
}

}  // namespace
