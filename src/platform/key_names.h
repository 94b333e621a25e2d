// PC keystrokes by name: the names key scripts and the event log use, and
// the scan codes of the keys that type each character (US layout).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A keystroke as the BIOS keyboard buffer holds it: the character (0 for an
// extended key) and the key's scan code.
struct Keystroke {
    uint8_t character = 0;
    uint8_t scan_code = 0;
};

// The keystroke of a single character: the key that types it (shifted or
// not), 0 as scan code when no key of the PC keyboard does.
Keystroke keystroke_for_character(uint8_t character);
// A key named as in key scripts: a single character as typed, or SPACE,
// ENTER, ESC, BACKSPACE, TAB, F1..F12, END, HOME, UP, DOWN, LEFT, RIGHT,
// PGUP, PGDN, INS, DEL (names in any case), or its bytes as `0xCC:0xSS`
// (character, scan code). False for anything else.
bool keystroke_for_name(std::string_view name, Keystroke* out);
// The name the event log gives a keystroke: its character when printable,
// else its key name (SPACE, ENTER, F9, ...), else SCAN_xx.
std::string keystroke_name(Keystroke key);
// The name a key script gives exactly this keystroke: its log name when
// that reads back as the same keystroke, else its bytes.
std::string keystroke_script_name(Keystroke key);

}  // namespace platform
