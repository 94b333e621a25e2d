// Keys through the DOS direct console input, with a one-key look-ahead; the
// meaning of F9 and END at every key wait; the clock-tick waits.
#include "game/keyboard.h"

#include "game/game_state.h"
#include "game/title_screens.h"
#include "graphics/image_blocks.h"
#include "graphics/video.h"
#include "pictures/offscreen_page.h"
#include "platform/platform.h"
#include "play/text_helpers.h"
#include "sound/speaker_driver.h"

namespace {

// Extended keys come as 0, then the scan code; the codes are 256 + scan.
constexpr int extended_key_base = 256;
constexpr int end_scan_code = key_end - extended_key_base;
// Where get_key puts the quit box, and the box's size and colour.
constexpr int quit_box_x = 55;
constexpr int quit_box_y = 65;
constexpr int quit_box_width = 210;
constexpr int quit_box_height = 70;
constexpr int quit_box_colour = 3;
// The pause after the host has read, in delay units.
constexpr int host_breath_units = 2;
// Ticks of the BIOS clock in one delay unit.
constexpr int ticks_per_unit = 4;

// True when key_pressed took a character that read_key has not returned.
bool lookahead_full = false;
// That character.
int lookahead_key = 0;

// The next character of the console input, or -1 when none is waiting.
int poll_console() {
    return platform::dos_direct_console_input();
}

void draw_quit_box(int x, int y) {
    fill_box(x, y, quit_box_width, quit_box_height, quit_box_colour);
    draw_text(0, "To exit hit END.", 0, x + 41, y + 20);
    draw_text(0, "To continue game", 0, x + 38, y + 50);
    draw_text(0, "hit any other key.", 0, x + 32, y + 60);
    platform::say("To exit hit END. To continue game hit any other key.");
}

[[noreturn]] void quit_game() {
    farewell_screen();
    sound_remove();
    set_video_mode(3, 0, 0);
    platform::program_exit();
}

// delay_units, calling `look` before each read of the clock. Noting the
// count must not wait for a tick (a read that finds nothing new lets the
// clock run to the next one), or that tick would pass uncounted; so the
// wait lasts 4n - 1 to 4n ticks, as the game expects.
template <typename Look>
void delay_units_looking(int n, Look look) {
    if (n <= 0) return;
    auto noted = static_cast<uint16_t>(platform::bios_tick_count_now() & 0xFFFF);
    for (int change = 0; change < ticks_per_unit * n; ++change) {
        uint16_t now;
        do {
            look();
            now = clock_ticks();
        } while (now == noted);
        noted = now;
    }
}

}  // namespace

int read_key() {
    if (lookahead_full) {
        lookahead_full = false;
        return lookahead_key;
    }
    for (;;) {
        const int c = poll_console();
        if (c >= 0) return c;
    }
}

int key_pressed() {
    if (lookahead_full) return 1;
    const int c = poll_console();
    if (c < 0) return 0;
    lookahead_key = c;
    lookahead_full = true;
    return 1;
}

int get_key() {
    const int c = read_key();
    if (c != 0) return c;
    const int code = extended_key_base + read_key();
    if (code == key_end) {
        quit_prompt(quit_box_x, quit_box_y, offscreen_page);
        return 0;
    }
    return code == key_f9 ? key_f9 : 0;
}

void discard_keys() {
    while (key_pressed()) read_key();
}

void toggle_sound() {
    sound_on = !sound_on;
    if (sound_on) {
        sound_unmute();
    } else {
        sound_mute();
    }
}

void quit_prompt(int x, int y, uint8_t* buffer) {
    sound_mute();
    save_block(x, y, x + quit_box_width, y + quit_box_height, buffer);
    draw_quit_box(x, y);
    discard_keys();
    {
        const OfferedKeys offered(platform::KeyWait::quit);
        // Another extended key's scan code is read and dropped with it.
        if (read_key() == 0 && read_key() == end_scan_code) quit_game();
    }
    restore_block(x, y, buffer, image_block_bytes(quit_box_width + 1, quit_box_height + 1),
                  block_op_copy);
    if (sound_on) sound_unmute();
}

void wait_while_host_reads() {
    if (!platform::host_reading()) return;
    do {
        // F9 and END are taken the moment they come, between the clock's reads.
        delay_units_looking(1, [] {
            while (key_pressed()) {
                if (get_key() == key_f9) toggle_sound();
            }
        });
    } while (platform::host_reading());
    // The host draws breath before the clock starts: the prompt that
    // follows begins as it would have without the voice, keys unread.
    delay_units(host_breath_units);
}

void delay_units(int n) {
    delay_units_looking(n, [] {});
}

uint16_t clock_ticks() {
    return static_cast<uint16_t>(platform::bios_tick_count() & 0xFFFF);
}

void reset_keyboard_state() {
    lookahead_full = false;
    lookahead_key = 0;
}
