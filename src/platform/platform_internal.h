// What the pieces of the common platform layer share among themselves and
// with the backends; the game never includes this.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key_names.h"
#include "platform/platform.h"

namespace platform {

// The moment a change happens: the scheduled time of the tick being
// delivered while the tick hook runs, the backend's time otherwise. Speaker
// and timer changes made by the hook are stamped with their tick's time, so
// tone lengths stay exact whatever the host's scheduling.
GameTime current_time();

// Delivers every clock tick that is due (bumping the BIOS count and running
// the tick hook once for each, in order). Does nothing inside the hook
// itself.
void deliver_due_ticks();
// When the next clock tick is due.
GameTime next_tick_time();
// Timer cycles between two clock ticks, at the rate the timer runs now.
GameTime tick_period();
// Most ticks delivered at once after a stall; the rest are skipped rather
// than replayed (a suspended process, a host that fell far behind).
constexpr uint64_t max_tick_burst = 8;
// A poll that found nothing new, again: idle until the next tick (or
// input), then deliver what became due.
void idle_one_tick();
// Whether a tick hook is running now (polls made from it neither idle nor
// deliver ticks).
bool in_tick_hook();
// The timer's channel 0 starts counting afresh at `when` (the backend was
// replaced, or the rate changed).
void restart_tick_schedule(GameTime when);

// ---- How polls spend game time (poll_pace.cpp) -----------------------------------
// A poll that finds nothing costs no game time; looking at the same thing
// again with nothing new since waits for the next tick or input.
enum class Poll { keyboard, clock };
// Something new for the game to see: a clock tick was delivered or input came.
void note_news();
// A poll of this kind found nothing: the first time since the last news
// it costs nothing (false); again, it waits for the next tick or input
// (true). A look after a wait is a first look again: the wait ended on news.
bool wait_if_looked_in_vain(Poll kind);
// The game read the clock (the tick count or the time of day), whatever it
// found.
void note_clock_read();
// Whether it did since the last news (a wait ends on news, so since the
// last wait): the game then counts the ticks, and a wait must end at the
// next one.
bool clock_read_since_news();

// A key a pad's button typed: it joins the keyboard buffer like any other,
// but a recording has the button press, not the key.
void push_pad_key(Keystroke key);

// ---- Pads as ring-in buttons (ring_in_buttons.cpp) --------------------------------
// What a backend reports of its pads, by place (1 to 3): each is logged and
// recorded; a press types the seat's key while a ring-in window is open.
void ring_in_button_pressed(int pad);
void pad_connected(int pad, const std::string& name);
void pad_disconnected(int pad);
// False after set_gamepads_enabled(false): pads are ignored altogether.
bool gamepads_enabled();
// A ring-in window is open: a pad's button would ring in now.
bool ring_in_window_open();
// Each seat's ring-in key while a ring-in window is open, else 0.
void copy_ring_in_keys(int (&keys)[ring_in_button_seats]);

// ---- The keys a wait takes (key_waits.cpp) ---------------------------------------
// Tells the backend what the game takes now.
void tell_keys_wanted();

// Once the log is closed: "" when every line of it was written, else the
// one-line message that says it was not ("cannot write the log file PATH:
// No space left on device").
std::string lost_log();

// ---- The recording (recording.cpp) ------------------------------------------------
// Appends `at T ` and the command (printf-style) to the recording, T being
// the game time now; does nothing unless a recording is being made.
void record_command(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The program ends: an orderly end is recorded (`at T end`), then the file
// is closed. "" when the recording is whole, else the one-line message
// that says it is not, because a line of it could not be written or the
// close failed ("cannot write the recording PATH: No space left on device").
std::string finish_recording(bool orderly);

// ---- The host's voice (voice.cpp) -------------------------------------------------
// A key the voice takes (F2, F3): it is said to and true; false for any
// other key, which goes to the game.
bool take_voice_key(Keystroke key);
// The event log's line for a key the game, or the voice, takes.
void log_key(Keystroke key);
// The game took a key from the buffer: a host still reading falls silent.
void voice_key_taken();
// The backends call this while the game idles: the voice follows the
// game's sound switch.
void voice_poll();

// A write to the CGA colour-select port; false for any other port.
bool colour_select_port_write(uint16_t port, uint8_t value);

// Each part of the common state back to its start-up value.
void reset_video();
void reset_timer();
void reset_keyboard();
void reset_time_of_day();
void reset_files();
void reset_log();
void reset_program_end();
void reset_backend();
void reset_ring_in_buttons();
void reset_key_waits();
void reset_recording();
void reset_poll_pace();
void reset_voice();

}  // namespace platform
