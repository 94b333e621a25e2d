#include "play/clue_screen.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "graphics/text_output.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "play/text_helpers.h"
#include "questions/question_data.h"

const int32_t clue_values[2][row_count] = {{100, 200, 300, 400, 500}, {200, 400, 600, 800, 1000}};

const char* const value_labels[2][row_count] = {
    {"          $100", "          $200", "          $300", "          $400", "          $500"},
    {"          $200", "          $400", "          $600", "          $800", "          $1000"}};

namespace {

// The header and a clue line fit these with room to spare: a category name,
// the longest label, and a clue, each with its NUL.
constexpr std::size_t header_bytes = category_bytes + 16;
constexpr std::size_t line_bytes = clue_bytes;
// The lowest baseline a font-0 line may have and still lie on the screen.
constexpr int last_text_baseline = 200;

// Score figures: seat i's dollar sign, the right end of its figure, and the
// figure's pitch in library font 1.
constexpr int seat_step_px = 104;
constexpr int dollar_x = 32;
constexpr int score_right_x = 81;
constexpr int score_char_px = 6;
constexpr int score_area_x = 38;
constexpr int score_area_width = 43;
constexpr int dollar_y = 80;
constexpr int score_y = 81;
constexpr int score_font = 1;
constexpr int score_colour = 3;
// Texts this long or longer would run into the dollar sign.
constexpr std::size_t score_max_chars = 7;

void draw_header(int category, int row) {
    const char* name = category_long_name(current_round, category);
    char header[header_bytes];
    std::snprintf(header, sizeof header, "%s%s", name,
                  row >= 0 && row < row_count ? value_labels[current_round][row] : "");
    for (char* c = header; *c != '\0'; ++c) {
        if (*c == '>') *c = ' ';
    }
    draw_string(0, header, 3, 160 - text_half_width(header), clue_header_y);
}

// Line i of the clue, from `start` to the next ">" or the end, centred. An
// empty line between two ">" keeps its place; a ">" at the very end starts
// no line.
void draw_clue_lines(const char* clue, int colour) {
    const char* start = clue;
    for (int y = clue_first_line_y; *start != '\0' && y <= last_text_baseline;
         y += clue_line_step) {
        const std::size_t length = std::strcspn(start, ">");
        char line[line_bytes];
        const std::size_t kept = length < sizeof line ? length : sizeof line - 1;
        std::memcpy(line, start, kept);
        line[kept] = '\0';
        // Font 0 at draw_string's pitch is the clue screen's: 9 pixels a
        // character, 4 a space.
        if (kept > 0) draw_string(0, line, colour, 160 - text_half_width(line), y);
        start += length;
        if (*start == '>') ++start;
    }
}

}  // namespace

const char* category_long_name(int round, int category) {
    const char* name = question_rounds[round].category[category];
    const char* tilde = std::strchr(name, '~');
    return tilde != nullptr ? tilde + 1 : name;
}

void show_clue(const char* clue, int colour, int category, int row) {
    clear_whole_page();
    draw_header(category, row);
    draw_clue_lines(clue, colour);
    show_page(0);
}

void show_scores(int seat) {
    if (seat >= 0 && seat <= 2) {
        clear_band_small(score_area_x + seat_step_px * seat, dollar_y, score_area_width);
    }
    for (int i = 0; i < 3; ++i) {
        font_draw_char(score_font, '$', dollar_x + seat_step_px * i, dollar_y, score_colour, 0);
    }
    for (int i = 0; i < 3; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(contestants[i].score));
        const std::size_t n = std::strlen(text);
        if (n < 1 || n > score_max_chars) continue;
        const int x = score_right_x + seat_step_px * i - score_char_px * static_cast<int>(n);
        font_draw_string_at(score_font, text, score_colour, x, score_y);
    }
}
