// How the program ends: orderly (status 0) or on a fatal error (status 1),
// and the reset that puts the whole platform back as at start-up.
#include <cstdio>
#include <cstdlib>

#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

// What ends the process at last; std::exit unless a test put in its own.
ExitHandler exit_handler = nullptr;
// True once the program has begun to end, so that a failure while the
// backend shuts down does not start the ending again.
bool ending = false;

[[noreturn]] void leave(int status) {
    if (exit_handler != nullptr) exit_handler(status);
    std::exit(status);
}

[[noreturn]] void end_with(int status) {
    ending = true;
    finish_recording(status == 0);
    log_event("exit", "%d", status);
    backend().shutting_down(status);
    close_log();
    leave(status);
}

}  // namespace

void fatal_error(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::fflush(stderr);
    if (ending) leave(1);
    log_event("fatal", "%s", message);
    end_with(1);
}

void program_exit() {
    if (ending) leave(0);
    end_with(0);
}

void set_exit_handler(ExitHandler handler) {
    exit_handler = handler;
}

void reset_program_end() {
    exit_handler = nullptr;
    ending = false;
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
    reset_recording();
}

}  // namespace platform
