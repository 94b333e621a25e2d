// The keyboard buffer and the two ways the game reads it: the DOS direct
// console input (a poll) and the BIOS wait for a key.

#include "platform/key_names.h"
#include "platform/platform_internal.h"

namespace platform {
namespace {

// The BIOS buffer holds 15 keystrokes; further keys are dropped.
constexpr int buffer_slots = 16;

// The keystrokes typed and not yet read, as a ring.
Keystroke buffer[buffer_slots];
// Where the next keystroke is read from, and where the next one typed goes.
int read_index = 0;
int write_index = 0;
// DOS function 06h gave 0 for an extended key: its scan code comes next.
int pending_scan_code = -1;

bool buffer_empty() {
    return read_index == write_index;
}

}  // namespace

void log_key(Keystroke key) {
    log_event("key", "0x%02x %s", key.character, keystroke_name(key).c_str());
}

namespace {

// The game reads a key: the moment the log gives it.
Keystroke take_key() {
    const Keystroke key = buffer[read_index];
    read_index = (read_index + 1) % buffer_slots;
    log_key(key);
    voice_key_taken();
    return key;
}

// A key reaches the buffer: the moment a recording gives it (a pad's
// press is recorded instead of the key it types). Where the game polls next
// depends on when a key came, not only on when it was read (a wait that a
// key ends early moves every poll after it), so a replay that hands over
// each key when it came gives the game the very same polls.
// F2 and F3 belong to the voice: recorded, but never in the buffer.
void push(Keystroke key, bool by_pad) {
    if (!by_pad && take_voice_key(key)) {
        record_command("key %s", keystroke_script_name(key).c_str());
        return;
    }
    if (key_buffer_full()) return;
    buffer[write_index] = key;
    write_index = (write_index + 1) % buffer_slots;
    note_news();
    if (!by_pad) record_command("key %s", keystroke_script_name(key).c_str());
}

// A key read through DOS: the character, or 0 now and the scan code next.
int console_character(Keystroke key) {
    if (key.character != 0) return key.character;
    pending_scan_code = key.scan_code;
    return 0;
}

}  // namespace

bool key_buffer_full() {
    return (write_index + 1) % buffer_slots == read_index;
}

void push_key(uint8_t character, uint8_t scan_code) {
    push(Keystroke{character, scan_code}, false);
}

void push_pad_key(Keystroke key) {
    push(key, true);
}

int dos_direct_console_input() {
    if (pending_scan_code >= 0) {
        const int scan = pending_scan_code;
        pending_scan_code = -1;
        return scan;
    }
    if (in_tick_hook()) return buffer_empty() ? -1 : console_character(take_key());
    deliver_due_ticks();
    backend().keyboard_polled(false);
    if (!buffer_empty()) return console_character(take_key());
    if (!wait_if_looked_in_vain(Poll::keyboard)) return -1;
    return buffer_empty() ? -1 : console_character(take_key());
}

uint16_t bios_wait_key() {
    for (;;) {
        if (!in_tick_hook()) deliver_due_ticks();
        backend().keyboard_polled(true);
        if (!buffer_empty()) {
            const Keystroke key = take_key();
            return static_cast<uint16_t>((key.scan_code << 8) | key.character);
        }
        idle_one_tick();
    }
}

void reset_keyboard() {
    read_index = 0;
    write_index = 0;
    pending_scan_code = -1;
}

}  // namespace platform
