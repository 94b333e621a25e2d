// libFuzzer target: any text as a key script is either refused with a
// message naming its first bad line or played: its keys reach the game,
// waits pass and the run ends when the script does.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/headless/key_script.h"
#include "platform/platform.h"

namespace {

// The most keyboard polls one run makes; a script of waits and keys ends
// long before (the run ends at the script's end).
constexpr int most_polls = 200000;

// Runs longer than this (an hour of waiting) are not played out.
constexpr platform::GameTime most_waiting = 3600ull * platform::pit_input_hz;

// Game time the script's waits and timed commands ask for, in timer cycles.
platform::GameTime waiting_asked(const std::string& text) {
    platform::GameTime total = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        platform::ScriptCommand command;
        std::string error;
        if (platform::parse_script_line(std::string_view(text).substr(start, end - start), &command,
                                        &error) == platform::LineKind::command) {
            if (command.kind == platform::ScriptCommand::Kind::wait) total += command.wait;
            // A command at a game time makes the run last at least that long.
            if (command.timed && command.at > total) total = command.at;
        }
        if (total > most_waiting) break;
        start = end + 1;
    }
    return total;
}

void read_keys() {
    for (int i = 0; i < most_polls; ++i) platform::dos_direct_console_input();
    zv_fuzz::fail("the script did not end the run");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const bool good = platform::KeyScript::check_text(text, &error);
    if (!good && error.empty()) zv_fuzz::fail("a bad script without a message");
    if (!good || waiting_asked(text) > most_waiting) return 0;
    if (zv_fuzz::run_headless(text, read_keys) != 0) zv_fuzz::fail("a good script did not end in order");
    return 0;
}
