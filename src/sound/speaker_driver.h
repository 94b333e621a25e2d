// The tune player: while installed it runs the clock at 64 ticks a second,
// steps the current tune on every tick and counts the ticks for the game's
// countdowns. Tunes are tables of TuneEntry played in place.
#pragma once

#include <cstdint>

// One step of a tune, 4 bytes as the tables store it.
struct TuneEntry {
    uint16_t divisor;   // timer divisor of the tone (1,193,182 / divisor Hz); 0 is a rest
    uint16_t duration;  // units the entry lasts, minus 1; or one of the marks below
};

// The duration values that end a tune or send it back to its first entry.
inline constexpr uint16_t tune_end_mark = 0;
inline constexpr uint16_t tune_repeat_mark = 0xFFFF;

// What the player is doing.
inline constexpr int tune_idle = 0;
inline constexpr int tune_playing = 1;
inline constexpr int tune_muted = 2;  // paused where it stands, speaker off

// tune_idle, tune_playing or tune_muted.
extern int tune_state;
// True while the tick hook and the fast clock are in place.
extern bool sound_installed;

// The clock tick rate while installed: 1,193,182 / 18643.
inline constexpr int sound_ticks_per_second = 64;

// Puts the tick hook in place and speeds the clock up; does nothing when
// already installed. Leaves the player idle.
void sound_install();
// Puts the normal clock and the old hook back, silences the speaker and sets
// the time of day right; does nothing when not installed.
void sound_remove();
// Starts `tune` (which must stay valid while it plays) at `tempo` units a
// second (23 to 255), replacing whatever played; the first entry sounds on
// the next tick. -1 when not installed, else 0.
int play_tune(const TuneEntry* tune, int tempo);
void stop_tune();
// Silences the tune and holds its place; sound_unmute goes on from there.
void sound_mute();
void sound_unmute();
// The tick counter: every tick while installed, wrapping at 65536.
void reset_tick_count();
// Reading it lets the clock run on, so a loop that only reads it advances.
uint16_t tick_count();
// The tick hook itself.
void sound_tick();

// ---- Testing only ------------------------------------------------------------

// Back to the state at program start (not installed, idle, counter 0),
// without touching the platform.
void reset_sound_driver();
