/*
 * Shows whether a response was right or wrong at the podiums and moves the dollars to match. Both
 * verdicts put up the heading first, then the tune and reaction, and change the score after a
 * pause, just before the figures are shown, captured and spoken.
 */
#include "play/verdicts.h"

#include "game/game_state.h"
#include "game/keyboard.h"
#include "pictures/podiums.h"
#include "play/clue_screen.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "sound/tunes.h"
#include "platform/platform.h"
#include "play/host_lines.h"

namespace {

// The pauses of a verdict, in delay units.
constexpr int verdict_pause_units = 18;

void move_score(int seat, int32_t amount) {
    contestants[seat].score += amount;
}

}  // namespace

void show_correct_question_at_podiums(int category, int row, int select_mode) {
    show_podium_screen(select_mode);
    draw_line(correct_heading, correct_heading_x, correct_heading_y);
    platform::say("%s", correct_heading);
    show_correct_question(category, row);
}

void show_right_verdict(int seat, int category, int row, int32_t amount) {
    show_correct_question_at_podiums(category, row, 1);
    cue_tune(tune_correct, tune_correct_tempo);
    react(seat, reaction_pleased);
    delay_units(verdict_pause_units);
    // The score must change before show_scores, so that the figures drawn, captured and spoken are
    // the new ones.
    move_score(seat, amount);
    cue_tune(tune_score, tune_score_tempo);
    show_scores(seat);
    capture_scores();
    say_score(seat);
}

void show_wrong_verdict(int seat, int32_t amount) {
    show_podium_screen(1);
    draw_line(wrong_heading, wrong_heading_x, wrong_heading_y);
    show_lines(wrong_heading_y, 1);
    platform::say("%s", wrong_heading);
    cue_tune(tune_wrong, tune_wrong_tempo);
    react(seat, reaction_disappointed);
    cue_wrong_sweep();
    delay_units(verdict_pause_units);
    // The amount comes in positive and is negated here. Nothing stops at zero: a score of 200 less
    // 400 becomes -200.
    move_score(seat, -amount);
    show_scores(seat);
    capture_scores();
    say_score(seat);
    delay_units(verdict_pause_units);
}
