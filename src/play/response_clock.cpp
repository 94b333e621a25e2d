// The response clock: seconds counted off at fixed 64-tick boundaries from
// its start, so a late look at it loses no time.
#include "play/play_sounds.h"
#include "play/text_helpers.h"
#include "play/timers.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

namespace {

// The clock's area on the screen, and the part that a two-digit redraw and
// a units-digit redraw clear.
constexpr int clock_area_x = 256;
constexpr int clock_area_width = 38;
constexpr int both_digits_width = 17;
constexpr int units_digit_width = 9;

// The seconds the display shows.
int seconds_left = 0;
// The tick count at which the second being shown ends.
int second_end_tick = 0;
// The tick count after which the clock has run out.
int deadline_tick = 0;

// The display changes both digits when the tens digit changes.
bool tens_change(int seconds) {
    return seconds % 10 == 9;
}

void show_seconds(int seconds) {
    char text[5];
    format_countdown(seconds, text);
    if (tens_change(seconds)) {
        clear_band_large(countdown_tens_x, response_clock_y, both_digits_width);
        draw_text(0, text + 2, 3, countdown_tens_x, response_clock_y);
    } else {
        clear_band_large(countdown_units_x, response_clock_y, units_digit_width);
        draw_text(0, text + 3, 3, countdown_units_x, response_clock_y);
    }
}

}  // namespace

void start_response_clock(int seconds) {
    clear_band_large(clock_area_x, response_clock_y, clock_area_width);
    char text[5];
    format_countdown(seconds, text);
    draw_text(0, text, 3, countdown_x, response_clock_y);
    seconds_left = seconds;
    second_end_tick = sound_ticks_per_second;
    deadline_tick = seconds * sound_ticks_per_second;
    reset_tick_count();
}

void update_response_clock() {
    if (tick_count() < second_end_tick || seconds_left <= 0) return;
    --seconds_left;
    show_seconds(seconds_left);
    cue_tune(tune_tick, tune_tick_tempo);
    second_end_tick += sound_ticks_per_second;
}

bool response_clock_ran_out() {
    return tick_count() > deadline_tick;
}

int response_seconds_left() {
    return seconds_left;
}
