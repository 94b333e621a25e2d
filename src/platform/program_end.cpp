// How the program ends: orderly (status 0) or on a fatal error (status 1),
// and the reset that puts the whole platform back as at start-up.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

// What ends the process at last; std::exit unless a test put in its own.
ExitHandler exit_handler = nullptr;
// True once the program has begun to end, so that a failure while the
// backend shuts down ends it with status 1 without starting again.
bool ending = false;
// The status the program is ending with, once it is.
int ending_status = 0;
// True once the exit is logged and the log closed.
bool finished = false;

// A fatal message is one line, on standard error and in the log, even when
// the text it carries (a path, a line of a file) holds line breaks.
std::string one_line(const char* message) {
    std::string line = message;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

[[noreturn]] void leave(int status) {
    if (exit_handler != nullptr) exit_handler(status);
    std::exit(status);
}

// A log that lost lines is lost output too; a run already ending on a
// fatal error keeps its one line.
[[noreturn]] void finish(int status) {
    finished = true;
    log_event("exit", "%d", status);
    close_log();
    const std::string lost = lost_log();
    if (!lost.empty() && status == 0) {
        std::fprintf(stderr, "%s\n", one_line(lost.c_str()).c_str());
        std::fflush(stderr);
        leave(1);
    }
    leave(status);
}

// The backend writes its last files first, then the recording is closed:
// one that cannot be written (a WAV file, the last screenshot, the
// recording) is a fatal error of its own, and the status says so.
[[noreturn]] void end_with(int status) {
    ending = true;
    ending_status = status;
    backend().shutting_down(status);
    const std::string lost = finish_recording(status == 0);
    if (!lost.empty()) fatal_error(lost.c_str());
    finish(status);
}

}  // namespace

void fatal_error(const char* message) {
    const std::string line = one_line(message);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (finished) leave(1);
    log_event("fatal", "%s", line.c_str());
    if (ending) finish(1);
    end_with(1);
}

void program_exit() {
    if (finished) leave(ending_status);
    if (ending) finish(ending_status);
    end_with(0);
}

void set_exit_handler(ExitHandler handler) {
    exit_handler = handler;
}

void reset_program_end() {
    exit_handler = nullptr;
    ending = false;
    ending_status = 0;
    finished = false;
}

void reset_platform() {
    reset_backend();
    reset_video();
    reset_timer();
    reset_keyboard();
    reset_time_of_day();
    reset_files();
    reset_log();
    reset_program_end();
    reset_ring_in_buttons();
    reset_key_waits();
    reset_recording();
    reset_poll_pace();
    reset_voice();
}

}  // namespace platform
