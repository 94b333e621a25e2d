// The sounds of play: tunes that start only while sound is on, the two
// sweeps a turn builds in its own storage, and F9 at the prompts of play,
// which switches the flag and lets the next tune follow it.
#pragma once

#include <functional>

#include "platform/platform.h"
#include "sound/speaker_driver.h"

// Starts `tune` at `tempo` when sound_on is 1.
void cue_tune(const TuneEntry* tune, int tempo);
// The falling sweep of a wrong response, the short one that opens a turn.
void cue_wrong_sweep();
void cue_turn_sweep();
// F9 at a prompt of play: flips sound_on and nothing else.
void flip_sound();
// Discards the keys typed ahead, then reads keys until one that is not F9
// arrives (F9 flips sound_on each time); returns that key.
int wait_for_key();
// Discards the keys typed ahead, then reads keys until one of the `count`
// keys from `first` on arrives that `taken` (when given) does not refuse;
// F9 flips sound_on, a key outside the range plays tune_error, a refused
// one nothing. Returns the key's place in the range (0 for `first`).
// `wait` says what the menu asks for (a category, a row).
int read_menu_choice(platform::KeyWait wait, int first, int count,
                     const std::function<bool(int)>& taken = {});
