// Game pads as ring-in buttons. The platform does not know the game's
// rules: the ring-in window hands it each seat's key while it is open, and a
// button press then types that key, so that every rule of ringing in (a
// human seat, one that may still ring in, one press counted once) is the
// window's own, judged exactly as for the keyboard.
#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

// Each seat's ring-in key while a window is open (0: none); all 0 when no
// window is open.
int seat_keys[ring_in_button_seats] = {0, 0, 0};
// Pads are used at all.
bool pads_on = true;

bool valid_place(int pad) {
    return pad >= 1 && pad <= ring_in_button_seats;
}

}  // namespace

void ring_in_buttons_open(const int (&keys)[ring_in_button_seats]) {
    for (int seat = 0; seat < ring_in_button_seats; ++seat) seat_keys[seat] = keys[seat];
    tell_keys_wanted();
}

void ring_in_buttons_closed() {
    for (int& key : seat_keys) key = 0;
    tell_keys_wanted();
}

void copy_ring_in_keys(int (&keys)[ring_in_button_seats]) {
    for (int seat = 0; seat < ring_in_button_seats; ++seat) keys[seat] = seat_keys[seat];
}

void ring_in_button_pressed(int pad) {
    if (!pads_on || !valid_place(pad)) return;
    record_command("pad %d", pad);
    const int key = seat_keys[pad - 1];
    if (key <= 0 || key > 0xFF) {
        log_event("pad", "%d button -> none", pad);
        return;
    }
    log_event("pad", "%d button -> seat %d", pad, pad);
    push_pad_key(keystroke_for_character(static_cast<uint8_t>(key)));
}

void pad_connected(int pad, const std::string& name) {
    if (!pads_on || !valid_place(pad)) return;
    record_command("pad %d connected %s", pad, name.c_str());
    log_event("pad", "%d connected %s", pad, name.c_str());
}

void pad_disconnected(int pad) {
    if (!pads_on || !valid_place(pad)) return;
    record_command("pad %d disconnected", pad);
    log_event("pad", "%d disconnected", pad);
}

bool ring_in_window_open() {
    for (int key : seat_keys) {
        if (key != 0) return true;
    }
    return false;
}

bool gamepads_enabled() {
    return pads_on;
}

void set_gamepads_enabled(bool enabled) {
    pads_on = enabled;
}

void reset_ring_in_buttons() {
    for (int& key : seat_keys) key = 0;
    pads_on = true;
}

}  // namespace platform
