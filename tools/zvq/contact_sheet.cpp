#include "contact_sheet.h"

#include <cstdint>
#include <vector>

#include "encoder.h"
#include "game/game_state.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "pictures/board.h"
#include "pictures/picture_store.h"
#include "platform/headless/png_file.h"
#include "platform/platform.h"
#include "platform/setup.h"
#include "play/clue_screen.h"
#include "play/play_screens.h"
#include "questions/question_data.h"

namespace {

constexpr int screen_w = platform::screen_width_px;
constexpr int screen_h = platform::screen_height_px;
constexpr int gap_px = 8;
constexpr int sheet_columns = category_count;
// A board and five rows of clues for each round, and the final.
constexpr int sheet_rows = 2 * (1 + row_count) + 1;
// Between the screens: not a colour of the game, so each screen's edge shows.
constexpr uint32_t paper_rgb = 0x606060;

struct ContactSheet {
    std::vector<uint32_t> px;
    static constexpr int width = sheet_columns * screen_w + (sheet_columns + 1) * gap_px;
    static constexpr int height = sheet_rows * screen_h + (sheet_rows + 1) * gap_px;

    ContactSheet() : px(static_cast<std::size_t>(width) * height, paper_rgb) {}

    // The screen as it is now, into place (column, row) of the sheet.
    void take(int column, int row) {
        std::vector<uint32_t> screen(static_cast<std::size_t>(screen_w) * screen_h);
        platform::screen_to_rgb(screen.data());
        const int left = gap_px + column * (screen_w + gap_px);
        const int top = gap_px + row * (screen_h + gap_px);
        for (int y = 0; y < screen_h; ++y) {
            for (int x = 0; x < screen_w; ++x) {
                px[static_cast<std::size_t>((top + y) * width + left + x)] =
                    screen[static_cast<std::size_t>(y * screen_w + x)];
            }
        }
    }
};

// One round: its board in the top row, then a clue screen for each place.
void take_round(ContactSheet& sheet, int round, int first_row) {
    current_round = round;
    if (round == 1) load_double_round_pictures();
    draw_board(question_rounds[round].category);
    sheet.take(0, first_row);
    for (int c = 0; c < category_count; ++c) {
        for (int r = 0; r < row_count; ++r) {
            select_clue_setting();
            show_clue(question_rounds[round].clue[c][r], play_ink, c, r);
            sheet.take(c, first_row + 1 + r);
        }
    }
}

}  // namespace

bool write_contact_sheet(const QuestionSetSource& set, const std::string& game_dir,
                         const std::string& png_path) {
    const auto bytes = encode_strings(file_order_strings(set));
    if (decode_question_image(bytes.data(), bytes.size(), question_rounds) != 0) return false;
    // The default backend: a virtual clock and no keys; nothing here waits.
    platform::reset_platform();
    platform::set_game_directory(game_dir);
    graphics_init();
    set_video_mode(4, 1, 17);
    load_common_pictures();
    load_game_fonts();
    load_first_round_pictures();

    ContactSheet sheet;
    take_round(sheet, 0, 0);
    take_round(sheet, 1, 1 + row_count);
    current_round = 0;
    select_clue_setting();
    show_clue(question_rounds[0].clue[final_slot][0], play_ink, final_slot, no_board_row);
    sheet.take(0, sheet_rows - 1);
    platform::reset_platform();
    return platform::write_png(png_path, sheet.px.data(), ContactSheet::width, ContactSheet::height)
        .empty();
}
