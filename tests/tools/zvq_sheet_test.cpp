// zvq sheet: every screen of a set lands in its place on the contact sheet,
// drawn with the game's pictures and fonts.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "set_source.h"
#include "support/headless_session.h"

namespace {

constexpr int screen_w = 320, screen_h = 200, gap = 8;
constexpr uint32_t paper = 0x606060;

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB
    uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y * w + x)]; }
};

Picture read_png(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture p;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return p;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return p;
    p.w = static_cast<int>(image.width);
    p.h = static_cast<int>(image.height);
    for (std::size_t k = 0; k + 2 < rgb.size(); k += 3) {
        p.px.push_back(uint32_t{rgb[k]} << 16 | uint32_t{rgb[k + 1]} << 8 | rgb[k + 2]);
    }
    return p;
}

// How many lines clue (round, c, r) of the fixture has: 1 to 3.
int lines_of(int round, int c, int r) {
    return 1 + (round + c + 2 * r) % 3;
}

std::string fixture() {
    std::ostringstream s;
    for (int round = 0; round < 2; ++round) {
        s << "round " << round + 1 << "\n";
        for (int c = 0; c < 6; ++c) {
            s << "category C" << round << c << "~CATEGORY " << round << c << "\n";
            for (int r = 0; r < 5; ++r) {
                s << (r + 1) * 100 * (round + 1) << " | WHAT IS | LINE ONE";
                for (int k = 1; k < lines_of(round, c, r); ++k) s << ">LINE " << k + 1;
                s << " | ANSWER" << round << c << r << "\n";
            }
        }
    }
    s << "final\ncategory FINAL ONE\nfinal | WHAT IS | THE LAST>CLUE | END\n";
    return s.str();
}

// Whether the band of a font-0 line with baseline y has ink: any pixel unlike
// the screen's own background.
bool inked(const Picture& sheet, int column, int row, int baseline) {
    const int left = gap + column * (screen_w + gap), top = gap + row * (screen_h + gap);
    const uint32_t background = sheet.at(left, top);
    for (int y = baseline - 8; y < baseline; ++y) {
        for (int x = 0; x < screen_w; ++x) {
            if (sheet.at(left + x, top + y) != background) return true;
        }
    }
    return false;
}

TEST(QuestionSetSheet, EveryScreenInItsPlace) {
    std::vector<SourceError> errors;
    const auto set = parse_question_set("sheet.zq", fixture(), errors);
    ASSERT_TRUE(errors.empty()) << errors[0].message;
    // A directory of its own: runs from other build trees at once never meet.
    zv_test::TempDirectory directory;
    const std::string png = directory.file("sheet.png");
    ASSERT_TRUE(write_contact_sheet(set, ZOLTRIVA_GAME_DIR, png));
    const Picture sheet = read_png(png);
    ASSERT_EQ(sheet.w, 6 * screen_w + 7 * gap);
    ASSERT_EQ(sheet.h, 13 * screen_h + 14 * gap);

    for (int round = 0; round < 2; ++round) {
        const int board_row = round * 6;
        // The board fills its place, the rest of its row is paper.
        EXPECT_TRUE(inked(sheet, 0, board_row, 20)) << round;
        EXPECT_EQ(sheet.at(gap + screen_w + gap + 10, gap + board_row * (screen_h + gap) + 10),
                  paper);
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 5; ++r) {
                const int row = board_row + 1 + r;
                EXPECT_TRUE(inked(sheet, c, row, 20)) << "header " << round << c << r;
                for (int k = 0; k < 3; ++k) {
                    EXPECT_EQ(inked(sheet, c, row, 80 + 10 * k), k < lines_of(round, c, r))
                        << "clue " << round << c << r << " line " << k;
                }
            }
        }
    }
    EXPECT_TRUE(inked(sheet, 0, 12, 20));
    EXPECT_TRUE(inked(sheet, 0, 12, 90));
    EXPECT_FALSE(inked(sheet, 0, 12, 100));
}

}  // namespace
