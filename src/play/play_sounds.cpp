/*
 * Tunes start here only if sound_on is set at that moment, and both prompt loops let F9 flip that
 * flag without leaving the prompt. The flip itself touches no tune in progress. Each sweep is
 * rebuilt in its own table just before it plays, and with sound off the table is left alone.
 */
#include "play/play_sounds.h"

#include "game/game_state.h"
#include "game/keyboard.h"
#include "sound/tunes.h"

namespace {

// The sweeps are played in place, so their tables outlive the call that
// starts them.
TuneEntry wrong_sweep[wrong_sweep_entries];
TuneEntry turn_sweep[turn_sweep_entries];

}  // namespace

void cue_tune(const TuneEntry* tune, int tempo) {
    if (sound_on) play_tune(tune, tempo);
}

void cue_wrong_sweep() {
    if (!sound_on) return;
    build_wrong_sweep(wrong_sweep);
    play_tune(wrong_sweep, sweep_tempo);
}

void cue_turn_sweep() {
    if (!sound_on) return;
    build_turn_sweep(turn_sweep);
    play_tune(turn_sweep, sweep_tempo);
}

void flip_sound() {
    sound_on = !sound_on;
}

int wait_for_key() {
    discard_keys();
    const OfferedKeys offered(platform::KeyWait::any_key);
    for (;;) {
        const int key = get_key();
        if (key != key_f9) return key;
        flip_sound();
    }
}

int read_menu_choice(platform::KeyWait wait, int first, int count,
                     const std::function<bool(int)>& taken) {
    discard_keys();
    char answers[10] = {};
    // At most nine keys are copied, so the tenth byte stays zero and ends the text.
    for (int k = 0; k < count && k < 9; ++k) answers[k] = static_cast<char>(first + k);
    const OfferedKeys offered(wait, answers);
    for (;;) {
        const int key = get_key();
        if (key == key_f9) {
            flip_sound();
        } else if (key < first || key >= first + count) {
            cue_tune(tune_error, tune_error_tempo);
        } else if (!taken || !taken(key - first)) {
            // The result counts from `first`: with '1' as `first`, key '3' gives 2.
            return key - first;
        }
    }
}
