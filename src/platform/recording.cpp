// The recording: the game as it is played, written as a key script that
// replays it exactly. Every line but the first is `at T COMMAND`, T the game
// time in seconds with seven decimals (finer than one timer cycle, so it
// reads back as the very cycle). Lines are written through at once, so a
// recording stays readable however the program ends.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform_internal.h"
#include "platform/setup.h"
#include "platform/start_files.h"

namespace platform {
namespace {

// Decimals of a second in the recording's game times.
constexpr uint64_t time_units_per_second = 10000000;

// The recording's file, or none; its path, and why a line of it could not
// be written ("" while every line was), so that the end can say so.
FILE* recording_file = nullptr;
std::string recording_path;
std::string recording_problem;

// Game time as seconds with seven decimals, rounded to the nearest unit.
std::string seconds_text(GameTime time) {
    const uint64_t units = (time * time_units_per_second + pit_input_hz / 2) / pit_input_hz;
    char text[40];
    std::snprintf(text, sizeof text, "%llu.%07llu",
                  static_cast<unsigned long long>(units / time_units_per_second),
                  static_cast<unsigned long long>(units % time_units_per_second));
    return text;
}

// The first failure's cause is the one kept.
void note_failure() {
    if (recording_problem.empty()) recording_problem = std::strerror(errno);
}

void write_line(const std::string& line) {
    if (std::fputs(line.c_str(), recording_file) < 0 || std::fputc('\n', recording_file) == EOF ||
        std::fflush(recording_file) != 0)
        note_failure();
}

}  // namespace

bool start_recording(const std::string& path, const TimeOfDay& start) {
    reset_recording();
    recording_file = std::fopen(path.c_str(), "w");
    if (recording_file == nullptr) return false;
    recording_path = path;
    recording_problem.clear();
    write_line("# A game of ZOLTRIVA!, recorded. Replay it with");
    write_line("#   zoltriva --headless --keys FILE   or, in the window,   zoltriva --replay FILE");
    write_line("# in a game directory holding the same flags.zv and champs.zv as when it was");
    write_line("# recorded (none, in a fresh one): the files line says which, and a replay");
    write_line("# from others stops unless given --replay-anyway.");
    char time[32];
    std::snprintf(time, sizeof time, "time %02d:%02d:%02d.%02d", start.hours, start.minutes,
                  start.seconds, start.hundredths);
    write_line(time);
    write_line("files " + files_fingerprint());
    return true;
}

void record_command(const char* format, ...) {
    if (recording_file == nullptr) return;
    char command[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(command, sizeof command, format, args);
    va_end(args);
    write_line("at " + seconds_text(current_time()) + " " + command);
}

std::string finish_recording(bool orderly) {
    if (recording_file == nullptr) return "";
    if (orderly) record_command("end");
    if (std::fclose(recording_file) != 0) note_failure();
    recording_file = nullptr;
    if (recording_problem.empty()) return "";
    return "cannot write the recording " + recording_path + ": " + recording_problem;
}

void reset_recording() {
    if (recording_file != nullptr) std::fclose(recording_file);
    recording_file = nullptr;
    recording_problem.clear();
}

}  // namespace platform
