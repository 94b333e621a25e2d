// The one door between the game and the host.
//
// The game was written for a PC: it draws into CGA screen memory, asks the
// video BIOS for modes, counts BIOS clock ticks, programs the timer chip and
// the speaker gate through I/O ports, reads the keyboard through the DOS
// console and the BIOS, and keeps its files in one directory. This header
// offers exactly those services, as plain functions, so the game code reads
// as it was designed. A backend (SDL window or headless) supplies time,
// display, sound and keys; it is chosen once at start-up with
// `install_backend`.
//
// Every call that reads the clock or the keyboard is a *poll*: it first
// delivers the clock ticks that are due (running the user tick hook once for
// each, in order). A poll that finds nothing new costs no game time, as a
// look took microseconds on the PC; but when the game looks at the same
// thing again (the keyboard, or the clock) and nothing has come since it
// last found nothing there, the poll lets the backend idle until the next
// tick or input. So a loop sees every tick at the tick and every key when
// it comes, never burns the processor and, headless, advances virtual time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The timer chip's input clock: every timer rate and tone is this divided by
// a 16-bit divisor (0 standing for 65536).
inline constexpr uint32_t pit_input_hz = 1193182;
// Game time is counted in timer input cycles since the program started, so
// tick and tone arithmetic stays exact.
using GameTime = uint64_t;

// The CGA screen memory of modes 4 to 6: two 8 KB banks (even lines from 0,
// odd lines from 0x2000), 80 bytes a line.
inline constexpr std::size_t cga_memory_bytes = 0x4000;
inline constexpr int screen_width_px = 320;
inline constexpr int screen_height_px = 200;

// ---- Screen memory and the video BIOS ---------------------------------------

// The 16 KB of screen memory the game writes directly.
uint8_t* cga_memory();
// Video service 00h: set mode (AL). Clears screen memory unless bit 7 is set.
void bios_set_video_mode(int mode);
// Video service 0Bh: BH = 0 sets the background/intensity byte, BH = 1 the
// palette number.
void bios_set_color(int bh, int bl);
// Video service 0Fh: the mode the BIOS reports (3 before any mode is set).
int bios_get_video_mode();
// Video service 10h (EGA palette registers); accepted and ignored here.
void bios_ega_palette(int al, int bl, int bh);
// The RGB colour (0xRRGGBB) that pixel value 0..3 shows in the colour setting
// in force, and the whole screen as 320 x 200 RGB pixels, row by row.
uint32_t palette_rgb(int pixel_value);
void screen_to_rgb(uint32_t* out /* 320 * 200 */);

// ---- I/O ports ---------------------------------------------------------------

// Ports 0x40 to 0x43 are the timer chip (channel 0 = the clock tick, channel 2
// = the speaker tone) and bits 0 and 1 of port 0x61 are the speaker gate.
// Other ports (the Hercules card's) are accepted and ignored.
void port_out(uint16_t port, uint8_t value);
uint8_t port_in(uint16_t port);

// ---- The clock ---------------------------------------------------------------

// The BIOS tick count at 0040:006C (a poll: see above).
uint32_t bios_tick_count();
// The same count with the due ticks delivered, but never waiting for the
// next one: what a wait notes before it counts the changes to come, so that
// a tick that fell due while the game computed is not counted as one of them.
uint32_t bios_tick_count_now();
void set_bios_tick_count(uint32_t count);
// The clock tick rate in force, in ticks a second (18.2 normally).
double tick_rate_hz();
// The user timer-tick hook (interrupt 1Ch): called once for every tick, in
// order, from inside a platform call. Returns the hook it replaces.
using TickHook = void (*)();
TickHook set_user_tick_hook(TickHook hook);

// The time of day (DOS functions 2Ch and 2Dh). The game keeps its own clock:
// setting it never touches the host's.
struct TimeOfDay {
    int hours;
    int minutes;
    int seconds;
    int hundredths;
};
TimeOfDay dos_get_time();
void dos_set_time(const TimeOfDay& time);
// The time of day a headless run starts at, so that runs repeat exactly.
inline constexpr TimeOfDay headless_start_time{12, 0, 0, 0};

// ---- The keyboard ------------------------------------------------------------

// DOS function 06h with DL = FFh: the next character without echo, or -1 when
// none is waiting (a poll). An extended key gives 0 and then its scan code.
int dos_direct_console_input();
// BIOS keyboard service 00h: waits for a key; (scan code << 8) | character.
uint16_t bios_wait_key();

// ---- Ring-in buttons ----------------------------------------------------------

// Game pads are buzzers: while a ring-in window is open, a face button of
// pad N types seat N's ring-in key into the keyboard buffer, exactly as the
// key itself would, so the window's own rules judge it. The window tells the
// platform each seat's key when it opens (0 for a seat without one, a
// computer's) and that it has closed; elsewhere a pad types nothing.
inline constexpr int ring_in_button_seats = 3;
void ring_in_buttons_open(const int (&seat_keys)[ring_in_button_seats]);
void ring_in_buttons_closed();

// ---- The keys a wait takes -------------------------------------------------------

// A front end that shows keys on the screen (the page's touch controls)
// offers those the game takes at the moment. A wait says what it takes
// when it begins taking keys and that it has ended; waits nest (the quit
// box opens inside any prompt), the innermost one counting. Between waits
// the game takes no keys. The ring-in window's seat keys come through the
// ring-in buttons above.
enum class KeyWait {
    none,       // no wait: keys pressed now are typed ahead, then discarded
    any_key,    // "PRESS ANY KEY"
    choice,     // one of the answer characters ("123", "YN", "MF")
    category,   // a board category, "1" to "6"
    row,        // a value of the chosen category, "1" to "5"
    text,       // a typed line (a name, a response), ENTER ending it
    number,     // a typed number (a wager): digits only
    champions,  // the champions list: UP, DOWN, ENTER, ESC (no END)
    quit,       // the quit box: END quits, any other key goes on
};
// `answers`: the upper-case characters that answer the wait, or for a
// typed line the keys offered beside the typing (the phrase keys).
void key_wait_open(KeyWait wait, const char* answers);
void key_wait_closed();

// What the game takes now: the innermost wait, its answers, and each
// seat's ring-in key while a ring-in window is open (else 0).
struct KeysWanted {
    KeyWait wait = KeyWait::none;
    const char* answers = "";
    int ring_in_keys[ring_in_button_seats] = {0, 0, 0};
};
KeysWanted keys_wanted();
// The wait's name as the event log spells it ("none", "any_key", "choice",
// "category", "row", "text", "number", "champions", "quit").
const char* key_wait_name(KeyWait wait);

// ---- Files in the game directory ----------------------------------------------

// Handles are small non-negative numbers; -1 means failure. Names carry no
// directory: the platform resolves them in the game directory.
int file_open_read(const char* name);
int file_open_write(const char* name);  // read/write, not truncated
int file_create(const char* name);      // created empty (truncated)
// Bytes read or written (fewer at the end of the file), or -1 on error.
long file_read(int handle, void* buffer, std::size_t count);
long file_write(int handle, const void* buffer, std::size_t count);
int file_seek(int handle, long offset);  // from the start; 0 or -1
void file_close(int handle);
int file_delete(const char* name);  // 0 or -1
long file_size(const char* name);   // -1 when there is no such file
// Whether anything (a file, a link, a FIFO) stands at `name` in the
// directory the game writes its own files to.
bool save_file_exists(const char* name);
// Replaces the whole file at once (temporary file, flush, rename, flush of
// the directory), so neither a crash nor a power cut leaves it half
// written; temporary files an earlier replace left behind (a minute old
// or more, so never another game's save in progress) are removed.
// 0 or -1. Only regular files are opened or replaced: anything else in a
// file's place counts as missing (reads) or unwritable (writes).
int file_replace(const char* name, const void* data, std::size_t count);
// Two games in one directory change the game's files in turn: each change
// (read the file again, change, replace) runs between these two, which
// take and give back a lock that other processes see. A game waits for
// another's change to end, but not for ever: -1 (file_error says why) when
// the lock cannot be had. Not nested.
int lock_game_files();
void unlock_game_files();
// Why the last file operation that failed did so ("No space left on
// device", "not a regular file").
const char* file_error();

// ---- The event log --------------------------------------------------------------

// One line of the event transcript: the game time, the word, the details
// (printf-style; an event without details passes "%s", ""). Does nothing
// unless a log was asked for.
void log_event(const char* word, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- The host's voice -------------------------------------------------------------

// A line the host says: the game's own words for what a player needs to
// hear at this moment (printf-style). It goes to the voice the player
// chose, if any (the page's live region always has it), and then is an
// event of the log (`say`); without a voice the log stays as it was. Keys
// that the game leaves alone say the last line again (F2) and what the
// screen holds on request (F3), each at once (logged with the voice off
// too); the game's next line stops such a line.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
// What F3 says from now on: the board with its open values and the scores,
// the phrase menu while it is shown.
void say_on_request(const char* format, ...) __attribute__((format(printf, 1, 2)));
// True while a voice is still reading what was said: the game lets the host
// finish before a timed window opens. Always false with the voice off.
bool host_reading();
// The game's sound switch (1 on, 0 off), which the voice obeys as the
// speaker's tunes do.
void follow_sound_switch(const int* sound_on);

// ---- Ending ------------------------------------------------------------------------

// A fatal error: the message goes to standard error and the program ends with
// status 1.
[[noreturn]] void fatal_error(const char* message);
// The orderly end of the program, status 0.
[[noreturn]] void program_exit();

// ---- Backends ------------------------------------------------------------------------

// What differs between the SDL window and the headless run.
class Backend {
 public:
    virtual ~Backend() = default;
    // Game time now.
    virtual GameTime now() = 0;
    // Nothing is due before `deadline`: pump events, present the screen if it
    // changed, and wait until the deadline or until input arrives (headless:
    // advance virtual time to the deadline).
    virtual void idle_until(GameTime deadline) = 0;
    // The game is reading or polling the keyboard (`blocking` while it waits
    // in a blocking read). Headless uses this to know when it is ready for
    // the next scripted key; the browser, to tell a wait on the keyboard
    // alone from one on the clock.
    virtual void keyboard_polled(bool blocking) = 0;
    // The speaker's tone divisor or gate changed at game time `when`.
    virtual void speaker_changed(GameTime when, uint16_t divisor, bool sounding) = 0;
    // The program is ending with `status`: flush logs, write last files.
    virtual void shutting_down(int status) = 0;
    // One of the game's own files was replaced or deleted (the browser
    // copies its files to lasting storage then).
    virtual void game_file_changed() {}
    // What the game takes from the keyboard changed (see `keys_wanted`).
    virtual void keys_wanted_changed(const KeysWanted&) {}
    // The time of day the game's clock starts at: the host's, the fixed one
    // of a headless run, or the one a recording was made at.
    virtual TimeOfDay start_time_of_day() { return headless_start_time; }
};

void install_backend(Backend* backend);
Backend& backend();

// Backends feed keys in through these: a PC keystroke (character and scan
// code; character 0 for an extended key) joins the keyboard buffer.
void push_key(uint8_t character, uint8_t scan_code);
bool key_buffer_full();

}  // namespace platform
