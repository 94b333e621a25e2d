// A stand-in for the game, linked with the real launcher so that tests can
// run the whole program: it draws, plays tones from the tick hook at 64
// ticks a second, and answers keys.
//   ESC ends the program in order; "f" is a fatal error; "s" stops the
//   tones; any other key draws a block in a colour chosen by the key.
#include <cstdint>

#include "game/main_flow.h"
#include "game/preview.h"
#include "platform/platform.h"

namespace {

// Ticks since the tones started, and the divisor of each eighth of a second.
uint32_t ticks = 0;
constexpr uint16_t tones[] = {1140, 1016, 0, 2280, 4560, 18643};

void set_divisor(uint16_t port, uint16_t divisor) {
    platform::port_out(port, static_cast<uint8_t>(divisor & 0xFF));
    platform::port_out(port, static_cast<uint8_t>(divisor >> 8));
}

void play_tones() {
    if (ticks++ % 8 != 0) return;
    const uint16_t divisor = tones[(ticks / 8) % (sizeof tones / sizeof tones[0])];
    if (divisor == 0) {
        platform::port_out(0x61, 0);
        return;
    }
    set_divisor(0x42, divisor);
    platform::port_out(0x61, 3);
}

void fill_block(int left, int top, int value) {
    for (int y = top; y < top + 20; ++y) {
        uint8_t* row = platform::cga_memory() + (y & 1) * 0x2000 + (y / 2) * 80;
        for (int x = left; x < left + 20; ++x) {
            const int shift = 6 - 2 * (x % 4);
            row[x / 4] = static_cast<uint8_t>((row[x / 4] & ~(3 << shift)) | (value << shift));
        }
    }
}

}  // namespace

void run_game(int word_count, const char* const* words) {
    for (int i = 0; i < word_count; ++i) platform::log_event("word", "%s", words[i]);
    platform::bios_set_video_mode(4);
    platform::bios_set_color(0, 16);
    platform::bios_set_color(1, 0);
    fill_block(0, 0, 1);
    platform::port_out(0x43, 0x36);
    set_divisor(0x40, 18643);
    platform::port_out(0x43, 0xB6);
    platform::set_user_tick_hook(play_tones);
    for (int place = 1;; ++place) {
        int key = -1;
        while (key < 0) key = platform::dos_direct_console_input();
        if (key == 27) platform::program_exit();
        if (key == 'f') platform::fatal_error("Cannot open file demo.dat");
        if (key == 's') {
            platform::set_user_tick_hook(nullptr);
            platform::port_out(0x61, 0);
        }
        fill_block((place * 24) % 300, 40 + (place / 12) * 24 % 140, key % 4);
    }
}

// The stand-in has no screens to preview.
void run_preview(const char* /*name*/, int /*word_count*/, const char* const* /*words*/) {
    platform::fatal_error("the stand-in game has no previews");
}
const char* const preview_help = "  (none in the stand-in game)\n";
