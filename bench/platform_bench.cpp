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
//   platform_bench tune [SECONDS]   the same while a tune plays: a new
//                                   note every eighth of a second
//   platform_bench wake [TIMES]     lets the sound device fall asleep, then
//                                   times the speaker write that wakes it
//                                   (default 5 times)
//   platform_bench speech [TIMES]   the host reads a clue (the device asleep
//                                   before): the time from the line said to
//                                   its first samples taken by the sound
//                                   device, and the processor time while it
//                                   is read (default 5 times)
//
//   platform_bench saves [TIMES]    replaces a champions file TIMES times
//                                   (default 1000) in a new directory under
//   platform_bench saves-unlocked   /tmp, each save under the lock two games
//                                   in one directory share, or without it,
//                                   and prints the time a save took (no
//                                   window: it needs no display)
//
// With ZOLTRIVA_BENCH_SERVER_PID set to the sound server's process, `wait`
// and `tune` print the server's processor time over the same interval.
// Run it under a display (Xvfb will do); run.sh does all that, with a
// PulseAudio server of its own on a null sink.
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/setup.h"
#include "platform/speech/espeak_synth.h"
#include "platform/speech/speech_queue.h"
#include "platform/speech/voices.h"

namespace {

// How long the bench lets the window settle before it measures: longer than
// the silence after which the sound device sleeps (3 s).
constexpr double settle_seconds = 5.0;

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

// A process's processor time from /proc (the sound server's), in seconds;
// 0 when there is no such process.
double process_cpu_seconds(const char* pid) {
    const std::string path = std::string("/proc/") + pid + "/stat";
    FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return 0.0;
    char line[1024] = {};
    const std::size_t length = std::fread(line, 1, sizeof line - 1, file);
    std::fclose(file);
    line[length] = '\0';
    // Fields 14 and 15, user and system time in clock ticks, follow the
    // command name in parentheses.
    const char* rest = std::strrchr(line, ')');
    unsigned long user = 0;
    unsigned long system = 0;
    if (rest == nullptr ||
        std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                    &system) != 2) {
        return 0.0;
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

const char* sound_server_pid() {
    return std::getenv("ZOLTRIVA_BENCH_SERVER_PID");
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

// The notes of the bench's tune: timer divisors of a rising scale.
constexpr uint16_t tune_divisors[] = {4560, 4063, 3619, 3416, 3043, 2711, 2415, 2280};
// A note lasts this long, of which the last part is a rest.
constexpr double note_seconds = 0.125;
constexpr double rest_seconds = 0.02;

void speaker_note(uint16_t divisor) {
    platform::port_out(0x43, 0xB6);
    platform::port_out(0x42, static_cast<uint8_t>(divisor & 0xFF));
    platform::port_out(0x42, static_cast<uint8_t>(divisor >> 8));
    platform::port_out(0x61, platform::port_in(0x61) | 0x03);
}

void speaker_rest() {
    platform::port_out(0x61, platform::port_in(0x61) & 0xFC);
}

// Polls the keyboard for `seconds`, playing the tune all the while if asked.
void poll_keyboard_for(double seconds, int* keys, bool tune = false) {
    const double start = real_seconds();
    int note = -1;
    bool resting = false;
    for (double now = start; now - start < seconds; now = real_seconds()) {
        *keys += platform::dos_direct_console_input() >= 0;
        if (!tune) continue;
        const double at = now - start;
        const int due = static_cast<int>(at / note_seconds);
        if (due != note) {
            note = due;
            resting = false;
            speaker_note(tune_divisors[note % 8]);
        } else if (!resting && at - note * note_seconds > note_seconds - rest_seconds) {
            resting = true;
            speaker_rest();
        }
    }
    if (tune) speaker_rest();
}

void wait_for_key(double seconds, bool tune) {
    // The first seconds draw the window (and start the renderer) and let
    // the sound device fall asleep; the figure is for the wait that
    // follows, when the screen stands still.
    int keys = 0;
    poll_keyboard_for(settle_seconds, &keys);
    const uint32_t ticks_before = hook_ticks;
    const char* server = sound_server_pid();
    const double server_start = server ? process_cpu_seconds(server) : 0.0;
    const double cpu_start = cpu_seconds();
    const double start = real_seconds();
    poll_keyboard_for(seconds, &keys, tune);
    const double real = real_seconds() - start;
    const double cpu = cpu_seconds() - cpu_start;
    std::printf(
        "%s: %.2f s real, %.3f s processor = %.2f%% of one core (%u ticks, %d "
        "keys)\n",
        tune ? "playing a tune" : "waiting for a key", real, cpu, 100.0 * cpu / real,
        hook_ticks - ticks_before, keys);
    if (server) {
        const double server_cpu = process_cpu_seconds(server) - server_start;
        std::printf("    the sound server meanwhile: %.3f s = %.2f%% of one core\n", server_cpu,
                    100.0 * server_cpu / real);
    }
}

// How long the speaker write that wakes the sleeping device takes.
void time_wake_ups(int times) {
    int keys = 0;
    for (int i = 0; i < times; ++i) {
        poll_keyboard_for(settle_seconds, &keys);
        const double start = real_seconds();
        speaker_note(tune_divisors[i % 8]);
        const double took = real_seconds() - start;
        poll_keyboard_for(note_seconds, &keys);
        speaker_rest();
        std::printf("waking the sound device for a note: %.2f ms\n", 1000.0 * took);
    }
}

// A clue of 17 words, as the host reads it.
constexpr const char* bench_clue =
    "UNDERGROUND IT IS CALLED MAGMA; ONCE IT POURS OUT OF A VOLCANO, MOLTEN ROCK IS CALLED THIS";

void time_speech(int times, platform::SpeechQueue* queue) {
    int keys = 0;
    for (int i = 0; i < times; ++i) {
        poll_keyboard_for(settle_seconds, &keys);
        const double cpu_start = cpu_seconds();
        const double start = real_seconds();
        platform::say("%s", bench_clue);
        // The synthesis, on its own thread, and then the game's next
        // poll, which wakes the sleeping device, and the device's callback.
        while (queue->queued() == 0) {
        }
        const double first_queued = real_seconds();
        std::size_t most = 0;
        double first_taken = 0;
        while (first_taken == 0) {
            const std::size_t now = queue->queued();
            if (now < most) first_taken = real_seconds();
            if (now > most) most = now;
            platform::bios_tick_count();
        }
        while (platform::host_reading()) platform::bios_tick_count();
        const double real = real_seconds() - start;
        const double cpu = cpu_seconds() - cpu_start;
        std::printf(
            "a clue read: first samples synthesised after %.2f ms, taken by the device after "
            "%.2f ms; read in %.2f s, %.3f s processor = %.2f%% of one core\n",
            1000.0 * (first_queued - start), 1000.0 * (first_taken - start), real, cpu,
            100.0 * cpu / real);
    }
}

void count_ticks(double seconds) {
    platform::set_bios_tick_count(0);
    const double start = real_seconds();
    uint32_t count = 0;
    while (real_seconds() - start < seconds) count = platform::bios_tick_count();
    std::printf("tick count after %.2f s of real time: %u (hook: %u)\n", real_seconds() - start,
                count, hook_ticks);
}

// What the game does at the end of a game: lock, read the list again,
// replace the file (written, flushed, renamed, the directory flushed),
// unlock; or the replace alone.
int time_saves(int times, bool locked) {
    char directory[] = "/tmp/zoltriva-saves-XXXXXX";
    if (mkdtemp(directory) == nullptr) return 1;
    platform::set_game_directory(directory);
    unsigned char list[160] = {'A', 'N', 'N', 'A'};
    const double start = real_seconds();
    for (int k = 0; k < times; ++k) {
        if (locked && platform::lock_game_files() != 0) return 1;
        const int handle = platform::file_open_read("champs.zv");
        if (handle >= 0) {
            platform::file_read(handle, list, sizeof list);
            platform::file_close(handle);
        }
        list[8] = static_cast<unsigned char>(k);
        if (platform::file_replace("champs.zv", list, sizeof list) != 0) return 1;
        if (locked) platform::unlock_game_files();
    }
    const double took = real_seconds() - start;
    std::printf("%d saves %s the lock: %.1f us a save\n", times, locked ? "under" : "without",
                took / times * 1e6);
    for (const char* name : {"champs.zv", "lock.zv"})
        unlink((std::string(directory) + "/" + name).c_str());
    rmdir(directory);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "wait";
    if (mode == "saves" || mode == "saves-unlocked")
        return time_saves(argc > 2 ? std::atoi(argv[2]) : 1000, mode == "saves");
    if (mode != "wait" && mode != "ticks" && mode != "tune" && mode != "wake" &&
        mode != "speech") {
        std::fprintf(stderr,
                     "usage: platform_bench wait|ticks|tune|wake|speech|saves|saves-unlocked "
                     "[SECONDS|TIMES]\n");
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : mode == "ticks" ? 20.0 : 10.0;
    platform::SpeechQueue speech;
    platform::SdlOptions options;
    if (mode == "speech") options.speech = &speech;
    std::unique_ptr<platform::Backend> backend = platform::make_sdl_backend(options);
    platform::install_backend(backend.get());
    std::unique_ptr<platform::VoiceOutput> voice;
    if (mode == "speech") {
        if (!platform::start_espeak(nullptr)) return 1;
        voice = platform::make_device_voice(&speech);
        platform::install_voice(voice.get());
    }
    start_like_the_game();
    if (mode == "ticks") {
        count_ticks(seconds);
    } else if (mode == "wake") {
        time_wake_ups(argc > 2 ? std::atoi(argv[2]) : 5);
    } else if (mode == "speech") {
        time_speech(argc > 2 ? std::atoi(argv[2]) : 5, &speech);
        // With the voice on the sound device stays awake at a still prompt.
        wait_for_key(10.0, false);
    } else {
        wait_for_key(seconds, mode == "tune");
    }
    std::fflush(stdout);
    platform::program_exit();
}
