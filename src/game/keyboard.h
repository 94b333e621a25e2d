// Keyboard input for the whole game (but the champions list): keys without
// echo, a one-key look-ahead, the key codes of extended keys, F9 as the
// sound switch and END as the quit prompt; and the clock the waits rest on.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// 256 + the scan code of an extended key.
inline constexpr int key_f9 = 0x143;
inline constexpr int key_end = 0x14F;
// Ordinary keys the prompts name.
inline constexpr int key_enter = 13;
inline constexpr int key_backspace = 8;

// The next character 0..255, waiting for one; 0 announces an extended key
// whose scan code the next call returns.
int read_key();
// 1 when a key is waiting (taken into the look-ahead), else 0; never waits.
int key_pressed();
// The next key code: a character, key_f9, or 0 for any other extended key.
// END opens the quit prompt and then gives 0.
int get_key();
// Reads and drops every key typed ahead.
void discard_keys();
// Flips sound_on, muting or unmuting the tune in progress to match.
void toggle_sound();
// The pause box with its top left corner at (x, y), the screen under it
// saved in `buffer`: a second END ends the program, any other key closes
// the box and returns.
void quit_prompt(int x, int y, uint8_t* buffer);
// With the host's voice on, waits until the host has read what was said
// (F9 and END work meanwhile, other keys are dropped: nobody rings in
// before the clue has been read); returns at once with the voice off.
void wait_while_host_reads();
// Waits n x 4 clock ticks (1/16 second each unit while the tune player is
// installed); nothing for n <= 0.
void delay_units(int n);
// The low 16 bits of the BIOS clock tick count.
uint16_t clock_ticks();

// While one lives, its wait is what front ends that show keys on the
// screen offer (the page's touch controls): made once the wait takes keys
// (after the keys typed ahead are discarded), gone when it ends.
class OfferedKeys {
 public:
    explicit OfferedKeys(platform::KeyWait wait, const char* answers = "") {
        platform::key_wait_open(wait, answers);
    }
    ~OfferedKeys() { platform::key_wait_closed(); }
    OfferedKeys(const OfferedKeys&) = delete;
    OfferedKeys& operator=(const OfferedKeys&) = delete;
};

// ---- Testing only ------------------------------------------------------------

// Empties the look-ahead.
void reset_keyboard_state();
