// The seats the computer plays: which category and row they pick, and how
// they respond.
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/random.h"
#include "graphics/text_output.h"
#include "pictures/podiums.h"
#include "play/clue_screen.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/turn.h"
#include "play/verdicts.h"
#include "sound/tunes.h"
#include "platform/platform.h"
#include <cstring>

namespace {

// A computer seat is wrong when its draw modulo 3 is 0.
constexpr int response_draw_range = 3;
// Where the response is typed out: its phrase's line, then the response in
// library font 0 below it.
constexpr int phrase_line_y = 164;
constexpr int typed_y = 174;
constexpr int typed_font = 0;
constexpr int typed_step_px = 9;
constexpr int typed_space_step_px = 4;
// Pauses in delay units: before the typing, after each character, after the
// typing, before a wrong verdict, after a verdict.
constexpr int before_typing_units = 6;
constexpr int per_character_units = 4;
constexpr int after_typing_units = 9;
constexpr int before_wrong_units = 27;
constexpr int after_verdict_units = 18;

// The stored response typed out on the screen, one character at a time.
void type_response(const char* stored) {
    int x = 1;
    ShownResponse shown(stored);
    for (int ch = shown.next(); ch != 0; ch = shown.next()) {
        font_draw_char(typed_font, static_cast<int8_t>(ch), x, typed_y, play_ink, 0);
        x += shown.following() == ' ' ? typed_space_step_px : typed_step_px;
        delay_units(per_character_units);
    }
}

void respond_right(int seat, int row, int category) {
    const int phrase = clue_phrase(category, row);
    draw_line(question_phrase(phrase), 1, phrase_line_y);
    show_lines(phrase_line_y, 1);
    delay_units(before_typing_units);
    char response[response_bytes + 1];
    correct_response_line(question_rounds[current_round].response[category][row], response,
                          sizeof response);
    response[std::strlen(response) - 1] = '\0';  // as typed: without the "?"
    platform::say("%s%s", question_phrase(phrase), response);
    type_response(question_rounds[current_round].response[category][row]);
    cue_tune(tune_select, tune_select_tempo);
    delay_units(after_typing_units);
    show_right_verdict(seat, category, row, clue_values[current_round][row]);
    delay_units(after_verdict_units);
}

void respond_wrong(int seat, int row, int category, int tries) {
    delay_units(before_wrong_units);
    show_wrong_verdict(seat, clue_values[current_round][row]);
    if (tries != 2) {
        select_clue_setting();
        show_clue(question_rounds[current_round].clue[category][row], play_ink, category, row);
    } else {
        show_podium_screen(0);
    }
}

}  // namespace

int computer_pick_category() {
    seed_random(clock_ticks());
    int c = random_mod(category_count);
    for (int n = 1; n < category_count && category_full(c); ++n) c = (c + 1) % category_count;
    cue_tune(tune_select, tune_select_tempo);
    return c;
}

int computer_pick_row(int category) {
    seed_random(clock_ticks());
    int r = random_mod(row_count);
    for (int n = 1; n < row_count && clue_used[category][r]; ++n) r = (r + 1) % row_count;
    cue_tune(tune_select, tune_select_tempo);
    return r;
}

int computer_respond(int seat, int row, int category, int tries) {
    seed_random(clock_ticks());
    const int k = random_mod(response_draw_range);
    if (k != 0) {
        respond_right(seat, row, category);
    } else {
        respond_wrong(seat, row, category, tries);
    }
    return k;
}
