// The game's tunes: ten fixed tables and three pitch sweeps built at run
// time into the caller's storage, with the tempos their callers play them at.
#pragma once

#include "sound/speaker_driver.h"

// Entries of each table, its end or repeat mark included.
inline constexpr int tune_theme_entries = 103;
inline constexpr int tune_winner_entries = 36;
inline constexpr int tune_correct_entries = 7;
inline constexpr int tune_ring_in_entries = 17;
inline constexpr int tune_score_entries = 3;
inline constexpr int tune_select_entries = 2;
inline constexpr int tune_prompt_entries = 12;
inline constexpr int tune_wrong_entries = 4;
inline constexpr int tune_tick_entries = 2;
inline constexpr int tune_error_entries = 2;

// The opening theme and the champion tune repeat; the others end.
extern const TuneEntry tune_theme[tune_theme_entries];
extern const TuneEntry tune_winner[tune_winner_entries];
extern const TuneEntry tune_correct[tune_correct_entries];
extern const TuneEntry tune_ring_in[tune_ring_in_entries];
extern const TuneEntry tune_score[tune_score_entries];
extern const TuneEntry tune_select[tune_select_entries];
extern const TuneEntry tune_prompt[tune_prompt_entries];
extern const TuneEntry tune_wrong[tune_wrong_entries];
extern const TuneEntry tune_tick[tune_tick_entries];
extern const TuneEntry tune_error[tune_error_entries];

// The tempo each tune is played at, in units a second.
inline constexpr int tune_theme_tempo = 23;
inline constexpr int tune_winner_tempo = 40;
inline constexpr int tune_correct_tempo = 35;
inline constexpr int tune_ring_in_tempo = 90;
inline constexpr int tune_score_tempo = 64;
inline constexpr int tune_select_tempo = 64;
inline constexpr int tune_prompt_tempo = 180;
inline constexpr int tune_wrong_tempo = 64;
inline constexpr int tune_tick_tempo = 64;
inline constexpr int tune_error_tempo = 128;
// Sweeps are played one tick an entry.
inline constexpr int sweep_tempo = 255;

// Entries of each sweep, the end mark included.
inline constexpr int wrong_sweep_entries = 51;
inline constexpr int rising_sweep_entries = 51;
inline constexpr int turn_sweep_entries = 14;

// Fill the caller's storage, which must outlive the sweep's playing: the
// falling sweep of a wrong response, the rising one of a chosen value, the
// short one that opens each turn.
void build_wrong_sweep(TuneEntry (&storage)[wrong_sweep_entries]);
void build_rising_sweep(TuneEntry (&storage)[rising_sweep_entries]);
void build_turn_sweep(TuneEntry (&storage)[turn_sweep_entries]);

// The name the event log gives `tune` ("theme", "wrong_sweep", ...), or
// "unnamed" for a table that is none of the game's.
const char* tune_name(const TuneEntry* tune);
