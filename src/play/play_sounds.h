// The sounds of play: tunes that start only while sound is on, the two
// sweeps a turn builds in its own storage, and F9 at the prompts of play,
// which switches the flag and lets the next tune follow it.
#pragma once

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
