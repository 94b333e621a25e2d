// The event transcript: one line an event, stamped with game time, written
// through at once so that a program reading it sees every line as it comes.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

// The log file, or none.
FILE* log_file = nullptr;
// True when log_file is standard output (not ours to close).
bool log_is_stdout = false;
// A string every line is appended to as well, or none.
std::string* log_capture = nullptr;
// The log's path, and why a line of it was lost ("" while none was).
std::string log_path;
std::string log_problem;

void note_lost_line() {
    if (log_problem.empty()) log_problem = std::strerror(errno);
}

// Game time as seconds with three decimals, counted exactly.
std::string time_stamp(GameTime time) {
    const uint64_t millis = time * 1000 / pit_input_hz;
    char text[32];
    std::snprintf(text, sizeof text, "%llu.%03llu", static_cast<unsigned long long>(millis / 1000),
                  static_cast<unsigned long long>(millis % 1000));
    return text;
}

std::string format_details(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string details(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(details.data(), details.size(), format, args);
    details.pop_back();
    return details;
}

}  // namespace

void log_event(const char* word, const char* format, ...) {
    if (log_file == nullptr && log_capture == nullptr) return;
    va_list args;
    va_start(args, format);
    const std::string details = format_details(format, args);
    va_end(args);
    std::string line = time_stamp(current_time()) + " " + word;
    if (!details.empty()) line += " " + details;
    line += "\n";
    if (log_capture != nullptr) *log_capture += line;
    if (log_file != nullptr &&
        (std::fputs(line.c_str(), log_file) < 0 || std::fflush(log_file) != 0)) {
        note_lost_line();
    }
}

bool open_log(const std::string& path) {
    close_log();
    log_path = path == "-" ? "on standard output" : path;
    log_problem.clear();
    if (path == "-") {
        log_file = stdout;
        log_is_stdout = true;
        return true;
    }
    log_file = std::fopen(path.c_str(), "w");
    return log_file != nullptr;
}

void capture_log(std::string* sink) {
    log_capture = sink;
}

void close_log() {
    if (log_file != nullptr && !log_is_stdout && std::fclose(log_file) != 0) note_lost_line();
    log_file = nullptr;
    log_is_stdout = false;
}

std::string lost_log() {
    if (log_problem.empty()) return "";
    return "cannot write the log file " + log_path + ": " + log_problem;
}

void reset_log() {
    close_log();
    log_capture = nullptr;
    log_problem.clear();
}

}  // namespace platform
