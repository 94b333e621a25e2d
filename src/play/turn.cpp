// One turn of a board round, from the chooser's category key to the next
// chooser's prompt.
#include "play/turn.h"

#include <cstdio>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "pictures/board.h"
#include "pictures/offscreen_page.h"
#include "pictures/podiums.h"
#include "play/bonus_clue.h"
#include "play/clue_screen.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/timers.h"
#include "play/verdicts.h"
#include "sound/tunes.h"
#include "platform/platform.h"
#include "play/host_lines.h"

namespace {

// A prompt: a seat's name and what it is asked, with room to spare.
constexpr std::size_t prompt_bytes = 48;
// Where the turn's lines go.
constexpr int prompt_y = 164;
constexpr int row_prompt_y = 163;
constexpr int correct_is_x = 64;
constexpr int correct_is_y = 176;
constexpr int correct_is_clear_y = 186;
// Pauses in delay units: a computer chooser's thought, the one-clue-left
// pause, after a verdict, after the correct question.
constexpr int computer_choice_units = 27;
constexpr int last_clue_units = 5;
constexpr int after_verdict_units = 18;
constexpr int correct_question_units = 54;
// Failed responses that end a clue.
constexpr int max_tries = 3;
// The last clue number of a round.
constexpr int last_clue_number = 29;

// A place on the board of the round in play. It holds no text of its own: the accessors look up
// current_round at each call. The value depends on the round and row, not on the category.
struct Clue {
    int category;
    int row;

    const char* text() const { return question_rounds[current_round].clue[category][row]; }
    const char* response() const { return question_rounds[current_round].response[category][row]; }
    int32_t value() const { return clue_values[current_round][row]; }
    void show() const { show_clue(text(), play_ink, category, row); }
};

// A nonzero mark in clue_used adds 0 and a zero mark adds 1, so a column marked 1 0 0 1 1 counts
// 2.
int unplayed_rows(int c) {
    int n = 0;
    for (int r = 0; r < row_count; ++r) n += !clue_used[c][r];
    return n;
}

int choose_category(int chooser) {
    if (contestants[chooser].computer_played) {
        delay_units(computer_choice_units);
        return computer_pick_category();
    }
    return read_menu_choice(platform::KeyWait::category, '1', category_count, category_full);
}

void draw_prompt(int seat, const char* asked, int y) {
    char prompt[prompt_bytes];
    // A prompt too long for the buffer is cut to 47 characters and a NUL, so a long name costs the
    // end of the line and does not overrun.
    std::snprintf(prompt, sizeof prompt, "%s%s", contestants[seat].name, asked);
    draw_line(prompt, 1, y);
}

int choose_row(int chooser, int category) {
    // With one clue left there is nothing to choose, so both human and computer choosers skip the
    // prompt and get its row after a short pause.
    if (unplayed_rows(category) == 1) {
        delay_units(last_clue_units);
        // The loop has no bound of its own; the count of one unplayed row makes it stop inside the
        // column. Marks 1 1 0 1 1 give r = 2.
        int r = 0;
        while (clue_used[category][r]) ++r;
        return r;
    }
    clear_page();
    draw_prompt(chooser, " ENTER A WAGER", row_prompt_y);
    show_lines(row_prompt_y, 1);
    platform::say("%s ENTER A WAGER", contestants[chooser].name);
    cue_tune(tune_prompt, tune_prompt_tempo);
    int row;
    if (contestants[chooser].computer_played) {
        delay_units(computer_choice_units);
        row = computer_pick_row(category);
    } else {
        row = read_menu_choice(platform::KeyWait::row, '1', row_count,
                               [category](int r) { return clue_used[category][r] != 0; });
    }
    cue_tune(tune_select, tune_select_tempo);
    return row;
}

bool is_bonus_position(const Clue& clue) {
    // Positions run across the board, one row after another: row 2 of category 3 is 2 * 6 + 3 =
    // 15. The numbers in bonus_clues are compared on that scale, while the question file runs down
    // each category.
    const int position = clue.row * category_count + clue.category;
    return position == bonus_clues[0] || position == bonus_clues[1];
}

// The responder's ring-in at the podiums, then the clue again with the
// responder's name under it.
void greet_responder(int responder, const Clue& clue) {
    show_podium_screen(1);
    cue_tune(tune_ring_in, tune_ring_in_tempo);
    ring_in_flash(responder, 1);
    platform::say("%s", contestants[responder].name);
    show_clue_for_responder(responder, clue.text(), clue.category, clue.row);
}

// A human responder's phrase and response, judged; true when right.
bool human_responds(int responder, const Clue& clue, int tries) {
    char response[response_buffer_bytes];
    ask_for_response(response, clue.category, clue.row);
    if (response_matches(clue.response(), response) == 1) {
        show_right_verdict(responder, clue.category, clue.row, clue.value());
        // show_right_verdict ends without a pause and leaves it to its caller; show_wrong_verdict
        // makes its own, so the path below adds none.
        delay_units(after_verdict_units);
        return true;
    }
    show_wrong_verdict(responder, clue.value());
    // tries counts the failures before this one. At 0 or 1 another window follows and needs the
    // clue back on the screen; at 2 this is the third failure, and the correct question comes
    // next.
    if (tries + 1 < max_tries) {
        select_clue_setting();
        clue.show();
    } else {
        show_podium_screen(0);
    }
    return false;
}

void show_correct_question_after_tries(const Clue& clue) {
    clear_page();
    draw_line("THE CORRECT QUESTION IS", correct_is_x, correct_is_y);
    platform::say("THE CORRECT QUESTION IS");
    clear_to_right_edge(1, correct_is_clear_y);
    show_correct_question(clue.category, clue.row);
    delay_units(correct_question_units);
}

// Ring-in windows until a seat is right, three have failed or nobody rang in.
void ring_in_loop(int players, const Clue& clue) {
    // Failed responses so far. Each pass ends the loop or adds one, so at most three windows open
    // for a clue.
    int tries = 0;
    for (bool finished = false; !finished;) {
        // The window clears may_buzz of the seat it returns, so a seat that fails cannot ring in
        // again on this clue.
        const int responder = wait_ring_in(players);
        if (responder < 0) {
            // Nobody rang in: raising the count to the limit takes the same ending as three
            // failures.
            tries = max_tries;
            show_podium_screen(1);
        } else {
            greet_responder(responder, clue);
            bool right;
            if (contestants[responder].computer_played) {
                show_lines(responder_name_y, 1);
                right = computer_respond(responder, clue.row, clue.category, tries) != 0;
            } else {
                right = human_responds(responder, clue, tries);
            }
            if (right) {
                // Only a right response moves the control of the board here; after three failures
                // or a silent window the chooser keeps it.
                current_contestant = responder;
                finished = true;
            } else {
                ++tries;
            }
        }
        // A right response leaves tries at 2 or less, so the correct question is not shown a
        // second time after its verdict.
        if (tries == max_tries) {
            show_correct_question_after_tries(clue);
            finished = true;
        }
    }
}

// Runs after the clue is settled, because the prompt names current_contestant, which ring_in_loop
// may just have changed.
void show_next_prompt() {
    redraw_board();
    draw_prompt(current_contestant, " CHOOSE A CATEGORY", prompt_y);
    show_board_page();
    platform::say("%s CHOOSE A CATEGORY", contestants[current_contestant].name);
    offer_board_and_scores();
}

}  // namespace

bool category_full(int category) {
    return unplayed_rows(category) == 0;
}

void play_turn(int players, int clue_number) {
    const int chooser = current_contestant;
    cue_turn_sweep();
    Clue clue{};
    clue.category = choose_category(chooser);
    cue_tune(tune_select, tune_select_tempo);
    highlight_category(clue.category);
    clear_to_right_edge(1, prompt_y);
    clue.row = choose_row(chooser, clue.category);
    show_chosen_value(clue.row);
    say_clue_header(clue.category, clue.row);
    // Marked before the clue is played and whatever its outcome, so it counts as used for
    // category_full and unplayed_rows from here on. choose_row has to come first, as it searches
    // for unmarked rows.
    clue_used[clue.category][clue.row] = 1;
    // A computer chooser that lands on a bonus position plays it as an ordinary clue, open to all
    // seats.
    if (is_bonus_position(clue) && !contestants[chooser].computer_played) {
        play_bonus_clue(contestants[chooser].score, chooser, clue.category, clue.row);
    } else {
        clue.show();
        platform::say("%s", clue.text());
        ring_in_loop(players, clue);
    }
    // Undoes the clearing done by the ring-in windows; without it a seat that rang in on this clue
    // would be refused on the next one.
    for (Contestant& seat : contestants) seat.may_buzz = 1;
    // Numbers start at 0, so 29 is the last of the 6 * 5 clues and leaves no category to prompt
    // for.
    if (clue_number != last_clue_number) show_next_prompt();
}
