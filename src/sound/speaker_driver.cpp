// The tune player: the tick hook, the fast clock, the speaker gate and tone,
// and the time-of-day correction when the clock is put back.
#include "sound/speaker_driver.h"

#include "platform/platform.h"
#include "sound/tunes.h"

int tune_state = tune_idle;
bool sound_installed = false;

namespace {

// The timer chip's control port, the data ports of channel 0 (the clock
// tick) and channel 2 (the speaker tone), and the speaker gate port.
constexpr uint16_t timer_control_port = 0x43;
constexpr uint16_t clock_channel_port = 0x40;
constexpr uint16_t tone_channel_port = 0x42;
constexpr uint16_t speaker_gate_port = 0x61;
// Control bytes: channel 2, then channel 0, low byte then high, square wave.
constexpr uint8_t tone_square_wave = 0xB6;
constexpr uint8_t clock_square_wave = 0x36;
// 1,193,182 / 18643 = 64.0 ticks a second; 0 stands for 65536 (18.2 a second).
constexpr uint16_t fast_clock_divisor = 18643;
constexpr uint16_t normal_clock_divisor = 0;
// Port 0x61 bits 0 (channel 2's gate) and 1 (speaker data).
constexpr uint8_t speaker_bits = 0x03;

// What an idle player points at, so the handler never reads a null table.
constexpr TuneEntry empty_tune[1] = {{0, tune_end_mark}};

// The first entry of the current tune (where a repeat mark goes back to).
const TuneEntry* tune_start = empty_tune;
// The next entry to play.
const TuneEntry* tune_position = empty_tune;
// Units a second of the current tune; only its low 8 bits divide.
uint16_t tune_tempo = sound_ticks_per_second;
// Ticks left of the entry sounding now.
int16_t note_countdown = 0;
// Every tick while installed, wrapping at 65536.
uint16_t tick_counter = 0;
// Ticks since installation: the BIOS count, which installation zeroes, kept
// here too so that removal need not poll the clock (a poll lets time pass).
uint32_t ticks_since_install = 0;
// The time of day when the player was installed.
platform::TimeOfDay start_time{};
// The tick hook that was in place before ours.
platform::TickHook saved_hook = nullptr;

void speaker_on() {
    platform::port_out(speaker_gate_port, platform::port_in(speaker_gate_port) | speaker_bits);
}

void speaker_off() {
    platform::port_out(speaker_gate_port,
                       static_cast<uint8_t>(platform::port_in(speaker_gate_port) & ~speaker_bits));
}

void set_clock_divisor(uint16_t divisor) {
    platform::port_out(timer_control_port, clock_square_wave);
    platform::port_out(clock_channel_port, static_cast<uint8_t>(divisor & 0xFF));
    platform::port_out(clock_channel_port, static_cast<uint8_t>(divisor >> 8));
}

void set_tone(uint16_t divisor) {
    platform::port_out(tone_channel_port, static_cast<uint8_t>(divisor & 0xFF));
    platform::port_out(tone_channel_port, static_cast<uint8_t>(divisor >> 8));
}

// How many ticks an entry of `duration` lasts at `tempo`: duration + 1 units
// of 1/tempo second, rounded to the nearest tick.
int16_t entry_ticks(uint16_t duration, uint16_t tempo) {
    const int units = (duration + 1) % 256;
    // Callers pass 23 to 255; a tempo whose low byte is 0 would divide by
    // zero, so it plays as 1 rather than crash the game.
    const int divider = tempo % 256 == 0 ? 1 : tempo % 256;
    return static_cast<int16_t>((units * sound_ticks_per_second + tempo / 2) / divider);
}

// The seconds the fast clock ran, rounded to the nearest (half up), as a
// 16-bit count.
int elapsed_seconds(uint32_t ticks) {
    const uint32_t seconds = ticks / sound_ticks_per_second +
                             (ticks % sound_ticks_per_second >= sound_ticks_per_second / 2 ? 1 : 0);
    return static_cast<int>(seconds % 65536);
}

// `start` plus `seconds`, with hundredths 0. Past midnight the hour wraps;
// the date is not this clock's.
platform::TimeOfDay time_after(const platform::TimeOfDay& start, int seconds) {
    int total = start.seconds + seconds;
    platform::TimeOfDay time{};
    time.seconds = total % 60;
    total = start.minutes + total / 60;
    time.minutes = total % 60;
    time.hours = (start.hours + total / 60) % 24;
    time.hundredths = 0;
    return time;
}

}  // namespace

void sound_install() {
    if (sound_installed) return;
    tune_state = tune_idle;
    tune_start = tune_position = empty_tune;
    start_time = platform::dos_get_time();
    // Ctrl-Break needs no handler here: the platform delivers it as an
    // ordinary keystroke and never ends the program on it.
    saved_hook = platform::set_user_tick_hook(sound_tick);
    sound_installed = true;
    platform::port_out(timer_control_port, tone_square_wave);
    set_clock_divisor(fast_clock_divisor);
    platform::set_bios_tick_count(0);
    ticks_since_install = 0;
}

void sound_remove() {
    if (!sound_installed) return;
    platform::set_user_tick_hook(saved_hook);
    set_clock_divisor(normal_clock_divisor);
    speaker_off();
    sound_installed = false;
    platform::dos_set_time(time_after(start_time, elapsed_seconds(ticks_since_install)));
}

int play_tune(const TuneEntry* tune, int tempo) {
    if (!sound_installed) return -1;
    platform::log_event("tune", "%s %d", tune_name(tune), tempo);
    tune_position = tune_start = tune;
    tune_tempo = static_cast<uint16_t>(tempo);
    note_countdown = 1;
    tune_state = tune_playing;
    speaker_on();
    platform::port_out(timer_control_port, tone_square_wave);
    return 0;
}

void stop_tune() {
    tune_state = tune_idle;
    speaker_off();
}

void sound_mute() {
    tune_state = tune_muted;
    speaker_off();
}

void sound_unmute() {
    if (tune_state != tune_muted) return;
    tune_state = tune_playing;
    speaker_on();
}

void reset_tick_count() {
    tick_counter = 0;
}

uint16_t tick_count() {
    platform::bios_tick_count();
    return tick_counter;
}

void sound_tick() {
    ++tick_counter;
    ++ticks_since_install;
    if (tune_state != tune_playing) return;
    if (--note_countdown > 0) return;
    const TuneEntry* entry = tune_position;
    if (entry->duration == tune_end_mark) {
        tune_state = tune_idle;
        speaker_off();
        return;
    }
    if (entry->duration == tune_repeat_mark) entry = tune_position = tune_start;
    ++tune_position;
    note_countdown = entry_ticks(entry->duration, tune_tempo);
    speaker_on();
    if (entry->divisor == 0) {
        speaker_off();
    } else {
        set_tone(entry->divisor);
    }
}

void reset_sound_driver() {
    sound_installed = false;
    tune_state = tune_idle;
    tune_start = tune_position = empty_tune;
    tune_tempo = sound_ticks_per_second;
    note_countdown = 0;
    tick_counter = 0;
    ticks_since_install = 0;
    saved_hook = nullptr;
}
