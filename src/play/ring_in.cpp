// The ring-in window: the countdown from 0:07 to 0:00, the players' ring-in
// keys, and the computer seats' ring-in at a random step.
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/random.h"
#include "platform/platform.h"
#include "play/play_sounds.h"
#include "play/text_helpers.h"
#include "play/timers.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

namespace {

// A computer seat's draw is taken modulo this; draws of 16 or less or of 96
// or more mean silence.
constexpr int ring_in_draw_range = 150;
constexpr int earliest_ring_in_step = 17;
constexpr int latest_ring_in_step = 95;
// Ticks of one step of the window.
constexpr int ticks_per_step = 4;
// The countdown area, and its units digit, on the screen.
constexpr int countdown_area_x = 256;
constexpr int countdown_area_width = 38;
constexpr int units_digit_width = 9;
// Delay units before the window opens and after it closes with nobody.
constexpr int window_pause_units = 3;

// The ring-in keys by number of players (index 0 unused) and seat; 0 for
// a computer seat.
constexpr int ring_in_keys[4][seat_count] = {
    {0, 0, 0}, {' ', 0, 0}, {'A', 'L', 0}, {'A', ' ', 'L'}};

int ring_in_step(int draw) {
    return draw >= earliest_ring_in_step && draw <= latest_ring_in_step ? draw : no_ring_in;
}

// The second s / 16 of the window, with its tick.
void show_second(int s) {
    clear_band_large(countdown_units_x, ring_in_countdown_y, units_digit_width);
    cue_tune(tune_tick, tune_tick_tempo);
    char text[5];
    format_countdown(s / ring_in_steps_per_second, text);
    draw_text(0, text, 3, countdown_x, ring_in_countdown_y);
}

// The seat whose ring-in was accepted, or -1.
int take_ring_in(int seat) {
    if (seat < 0 || contestants[seat].may_buzz != 1) return -1;
    contestants[seat].may_buzz = 0;
    return seat;
}

// A key pressed during the step: the seat it rings in, or -1.
int read_ring_in_key(int players) {
    const int key = key_upper(get_key());
    discard_keys();
    if (key == key_f9) {
        flip_sound();
        return -1;
    }
    return take_ring_in(ring_in_seat(key, players));
}

// The computer seat whose ring-in step is s, or -1; seat 1 before seat 2.
int computer_ring_in(const int (&steps)[2], int s) {
    for (int k = 0; k < 2; ++k) {
        if (steps[k] == s) {
            const int seat = take_ring_in(k + 1);
            if (seat >= 0) return seat;
        }
    }
    return -1;
}

// While the window runs, a pad's button rings in for its seat by typing the
// seat's key, so that the rules above judge it as they judge the key.
class RingInButtons {
 public:
    explicit RingInButtons(int players) {
        int keys[seat_count] = {0, 0, 0};
        if (players >= 1 && players <= seat_count) {
            for (int seat = 0; seat < seat_count; ++seat) keys[seat] = ring_in_keys[players][seat];
        }
        platform::ring_in_buttons_open(keys);
    }
    ~RingInButtons() { platform::ring_in_buttons_closed(); }
    RingInButtons(const RingInButtons&) = delete;
    RingInButtons& operator=(const RingInButtons&) = delete;
};

}  // namespace

int ring_in_seat(int key, int players) {
    if (players < 1 || players > seat_count || key == 0) return -1;
    for (int seat = 0; seat < seat_count; ++seat) {
        if (ring_in_keys[players][seat] == key) return seat;
    }
    return -1;
}

void choose_ring_in_steps(int players, int (&steps)[2]) {
    steps[0] = steps[1] = no_ring_in;
    for (int seat = 1; seat < seat_count; ++seat) {
        if (seat >= players) steps[seat - 1] = ring_in_step(random_mod(ring_in_draw_range));
    }
}

int wait_ring_in(int players) {
    wait_while_host_reads();
    discard_keys();
    clear_band_large(countdown_area_x, ring_in_countdown_y, countdown_area_width);
    seed_random(clock_ticks());
    int steps[2];
    choose_ring_in_steps(players, steps);
    return run_ring_in_window(players, steps);
}

int run_ring_in_window(int players, const int (&steps)[2]) {
    const RingInButtons buttons(players);
    cue_tune(tune_prompt, tune_prompt_tempo);
    delay_units(window_pause_units);
    for (int s = ring_in_first_step; s >= 0; --s) {
        reset_tick_count();
        if (s % ring_in_steps_per_second == 0) show_second(s);
        if (key_pressed()) {
            const int seat = read_ring_in_key(players);
            if (seat >= 0) return seat;
        }
        const int seat = computer_ring_in(steps, s);
        if (seat >= 0) return seat;
        while (tick_count() < ticks_per_step) {
        }
    }
    delay_units(window_pause_units);
    cue_tune(tune_wrong, tune_wrong_tempo);
    return -1;
}
