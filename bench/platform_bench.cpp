// What the SDL backend costs while the game waits, and how true its clock
// runs. Two measurements, each on a window of its own with the timer at 64
// ticks a second and a tick hook running, as in the game:
//
//   platform_bench wait [SECONDS]   polls the keyboard as a key prompt does
//                                   for SECONDS of real time (default 10) and
//                                   prints the processor time it took
//   platform_bench ticks [SECONDS]  polls the BIOS tick count for SECONDS of
//                                   real time (default 20) and prints the
//                                   count (64 a second: 1280 for 20 s)
//
// Run it under a display (Xvfb will do) with SDL_AUDIODRIVER=dummy when
// there is no sound card; run.sh does all that.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/setup.h"

namespace {

// Ticks the hook has seen.
uint32_t hook_ticks = 0;
void count_tick() {
    ++hook_ticks;
}

double seconds_of(const timespec& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double real_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return seconds_of(now);
}

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The game's set-up: mode 4 with a picture, the fast timer, the hook.
void start_like_the_game() {
    platform::bios_set_video_mode(4);
    platform::bios_set_color(0, 16);
    platform::bios_set_color(1, 0);
    for (std::size_t i = 0; i < platform::cga_memory_bytes; ++i) {
        platform::cga_memory()[i] = static_cast<uint8_t>(i * 7);
    }
    platform::port_out(0x43, 0x36);
    platform::port_out(0x40, 0xD3);  // 18643: 64 ticks a second
    platform::port_out(0x40, 0x48);
    platform::set_user_tick_hook(count_tick);
}

void poll_keyboard_for(double seconds, int* keys) {
    const double start = real_seconds();
    while (real_seconds() - start < seconds) *keys += platform::dos_direct_console_input() >= 0;
}

void wait_for_key(double seconds) {
    // The first second draws the window (and starts the renderer); the
    // figure is for the wait that follows, when the screen stands still.
    int keys = 0;
    poll_keyboard_for(1.0, &keys);
    const uint32_t ticks_before = hook_ticks;
    const double cpu_start = cpu_seconds();
    const double start = real_seconds();
    poll_keyboard_for(seconds, &keys);
    const double real = real_seconds() - start;
    const double cpu = cpu_seconds() - cpu_start;
    std::printf(
        "waiting for a key: %.2f s real, %.3f s processor = %.2f%% of one core (%u ticks, %d "
        "keys)\n",
        real, cpu, 100.0 * cpu / real, hook_ticks - ticks_before, keys);
}

void count_ticks(double seconds) {
    platform::set_bios_tick_count(0);
    const double start = real_seconds();
    uint32_t count = 0;
    while (real_seconds() - start < seconds) count = platform::bios_tick_count();
    std::printf("tick count after %.2f s of real time: %u (hook: %u)\n", real_seconds() - start,
                count, hook_ticks);
}

}  // namespace

int main(int argc, char** argv) {
    const bool ticks = argc > 1 && std::strcmp(argv[1], "ticks") == 0;
    if (argc > 1 && !ticks && std::strcmp(argv[1], "wait") != 0) {
        std::fprintf(stderr, "usage: platform_bench wait|ticks [SECONDS]\n");
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : ticks ? 20.0 : 10.0;
    std::unique_ptr<platform::Backend> backend = platform::make_sdl_backend({});
    platform::install_backend(backend.get());
    start_like_the_game();
    if (ticks) {
        count_ticks(seconds);
    } else {
        wait_for_key(seconds);
    }
    std::fflush(stdout);
    platform::program_exit();
}
