// The bonus clue: the announcement, the wager by key or typed, the clue
// answered by the chooser alone, and the wager won or lost.
#include "play/bonus_clue.h"

#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/text_output.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "play/host_lines.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/text_helpers.h"
#include "play/verdicts.h"
#include "play/wagers.h"
#include "sound/tunes.h"

namespace {

// The prompts: a name and its question, and the range line.
constexpr std::size_t prompt_bytes = 64;
// The value choice: its prompt's line, the menu strip under it, and the
// cursor after the prompt, which the key's figure replaces.
constexpr int value_prompt_y = 164;
constexpr int menu_line = 168;
constexpr int menu_lines = 32;
constexpr int menu_bytes_wide = 80;
constexpr int value_cursor_back_px = 25;
constexpr int value_key_y = 163;
constexpr int value_key_width = 10;
constexpr int value_key_pause_units = 4;
// The typed wager: its two prompt lines and the field's baseline.
constexpr int wager_line1_y = 176;
constexpr int wager_line2_y = 186;
constexpr int wager_field_y = 185;
// The pause after the verdict, in delay units.
constexpr int after_verdict_units = 36;

// The value menu strip of the row choice, straight onto the screen.
void show_value_menu() {
    put_picture(menu_line, 0, menu_lines, menu_bytes_wide,
                picture_store + store_board_parts + board_part::value_menu);
}

int32_t choose_value_wager(int seat) {
    char prompt[prompt_bytes];
    std::snprintf(prompt, sizeof prompt, "%s, WHICH DO YOU WANT TO WAGER?", contestants[seat].name);
    draw_line(prompt, 1, value_prompt_y);
    show_lines(value_prompt_y, 1);
    show_value_menu();
    platform::say("%s", prompt);
    offer_value_menu();
    const int x0 = 9 * static_cast<int>(std::strlen(prompt)) - value_cursor_back_px;
    draw_cursor(x0, value_key_y);
    const int row = read_menu_choice(platform::KeyWait::row, '1', row_count);
    cue_tune(tune_select, tune_select_tempo);
    clear_band_large(x0, value_key_y, value_key_width);
    font_draw_char(0, static_cast<int8_t>('1' + row), x0, value_key_y, play_ink, 0);
    delay_units(value_key_pause_units);
    return clue_values[current_round][row];
}

int32_t type_wager(int32_t score, int seat) {
    char line1[prompt_bytes];
    char line2[prompt_bytes];
    std::snprintf(line1, sizeof line1, "%s, HOW MUCH DO YOU", contestants[seat].name);
    std::snprintf(line2, sizeof line2, "WANT TO WAGER ($%ld TO $%ld)?",
                  static_cast<long>(least_typed_wager), static_cast<long>(score));
    const int x = wager_field_x(line2);
    draw_line(line1, 1, wager_line1_y);
    draw_line(line2, 1, wager_line2_y);
    show_lines(wager_line1_y, 2);
    platform::say("%s %s", line1, line2);
    const int32_t wager = ask_wager(x, wager_field_y, least_typed_wager, score);
    cue_tune(tune_select, tune_select_tempo);
    return wager;
}

// The clue on its screen and the chooser's response; true when right.
bool answer_clue(int seat, int category, int row) {
    show_clue_for_responder(seat, question_rounds[current_round].clue[category][row], category,
                            no_board_row);
    say_clue_header(category, no_board_row);
    platform::say("%s", question_rounds[current_round].clue[category][row]);
    char response[response_buffer_bytes];
    ask_for_response(response, category, row);
    return response_matches(question_rounds[current_round].response[category][row], response) == 1;
}

}  // namespace

void play_bonus_clue(int32_t score, int seat, int category, int row) {
    show_bonus_picture();
    platform::say("BONUS!");
    show_podium_screen(1);
    const int32_t wager =
        score < least_typed_wager ? choose_value_wager(seat) : type_wager(score, seat);
    if (answer_clue(seat, category, row)) {
        show_right_verdict(seat, category, row, wager);
    } else {
        show_wrong_verdict(seat, wager);
        show_correct_question_at_podiums(category, row, 0);
    }
    delay_units(after_verdict_units);
}
