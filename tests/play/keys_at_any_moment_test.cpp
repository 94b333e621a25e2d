// A person presses a key at any moment, not only when the game is ready
// for it: every input loop is given its key at many moments spread over
// two clock ticks (finer than a tick, so also between two looks of one
// pass), and must do with it what it does with a key that comes when it
// waits, and as soon as it looks.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/one_key_answer.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/timers.h"
#include "play_fixture.h"

namespace {

// One clock tick while the tune player runs, in timer cycles and seconds.
constexpr platform::GameTime tick_cycles = 18643;
constexpr double tick_s = static_cast<double>(tick_cycles) / platform::pit_input_hz;
// The moments tried: this many, 1/8 tick apart over two ticks, from a tick
// on (so three of them fall on a tick itself, where a key comes at the
// next look, whichever look of a pass that is).
constexpr int moments = 17;
constexpr double moment_step_s = tick_s / 8;

// The response entry as the game calls it, on row 0 of category 0 (phrase
// key "1"): what was typed, and whether the phrase was shown first.
// Whether the log shows a text event exactly as given.
using Drew = std::function<bool(const std::string&)>;

std::string response_outcome(const Drew& drew) {
    char buffer[35] = {};
    input_response(buffer, 1, 164, 35, response_clock_seconds, 0, 0);
    const bool phrase = drew("lib0 3 1 154 WHAT IS ");
    return std::string(phrase ? "WHAT IS " : "(no phrase) ") + buffer;
}

std::string field_outcome() {
    char buffer[7] = {};
    input_field(buffer, 100, 185, 7, '0', '9', 0);
    return buffer;
}

struct MomentCase {
    const char* loop;
    int players;
    // The key script around the moment t (game seconds) of the key tried.
    std::function<std::string(double t)> script;
    // Runs the loop; what it did.
    std::function<std::string(const Drew&)> body;
    const char* expected;
    const char* key_event;  // the log's event for the key tried
    // How long after its moment the key may be read: at once, or in the
    // next step of the ring-in window (four ticks).
    double latest_read_ticks;
};

std::string at(double t, const std::string& command) {
    char line[80];
    std::snprintf(line, sizeof line, "at %.7f %s\n", t, command.c_str());
    return line;
}

class KeysAtAnyMoment : public PlayTest {
 protected:
    // The first tick a second or more after `body` starts (the set-up takes
    // the same time in every run), in seconds.
    double tick_after_start(int players) {
        platform::GameTime start = 0;
        run("", players, [&] { start = zv_test::now(); });
        const platform::GameTime later = start + platform::pit_input_hz;
        const platform::GameTime tick = (later + tick_cycles - 1) / tick_cycles * tick_cycles;
        return static_cast<double>(tick) / platform::pit_input_hz;
    }

};

TEST_F(KeysAtAnyMoment, EveryLoopTakesItsKeyAsWhenItWaitsForIt) {
    const MomentCase cases[] = {
        {"response entry: the phrase key", 1,
         [](double t) { return at(t, "key 1") + at(t + 1, "key p") + at(t + 1.5, "key ENTER"); },
         [](const Drew& drew) { return response_outcome(drew); }, "WHAT IS P", "key 0x31 1",
         0},
        {"response entry: a key typed after the phrase", 1,
         [](double t) { return at(t - 0.5, "key 1") + at(t, "key p") + at(t + 1, "key ENTER"); },
         [](const Drew& drew) { return response_outcome(drew); }, "WHAT IS P", "key 0x70 p",
         0},
        {"response entry: Enter", 1,
         [](double t) { return at(t - 0.5, "key 1") + at(t - 0.25, "key p") + at(t, "key ENTER"); },
         [](const Drew& drew) { return response_outcome(drew); }, "WHAT IS P", "key 0x0d ENTER",
         0},
        {"ring-in window", 3, [](double t) { return at(t, "key a"); },
         [](const Drew&) {
             const int silent[2] = {no_ring_in, no_ring_in};
             return "seat " + std::to_string(run_ring_in_window(3, silent));
         },
         "seat 0", "key 0x61 a", 4},
        {"ring-in window: one player", 1, [](double t) { return at(t, "key SPACE"); },
         [](const Drew&) {
             const int late[2] = {17, no_ring_in};
             return "seat " + std::to_string(run_ring_in_window(1, late));
         },
         "seat 0", "key 0x20 SPACE", 4},
        {"category and value keys", 1, [](double t) { return at(t, "key 3"); },
         [](const Drew&) { return "choice " + std::to_string(read_menu_choice(platform::KeyWait::category, '1', 6)); },
         "choice 2", "key 0x33 3", 0},
        {"wager field", 1, [](double t) { return at(t, "key 5") + at(t + 0.5, "key ENTER"); },
         [](const Drew&) { return field_outcome(); }, "5", "key 0x35 5", 0},
        {"yes/no and one-key questions", 1, [](double t) { return at(t, "key y"); },
         [](const Drew&) { return std::string(1, static_cast<char>(ask_answer("YN", 295, 197, 3))); },
         "Y", "key 0x79 y", 0},
        {"press any key", 1, [](double t) { return at(t, "key q"); },
         [](const Drew&) { return std::string(1, static_cast<char>(wait_for_key())); }, "q",
         "key 0x71 q", 0},
        {"quit box", 1,
         [](double t) { return at(t - 0.5, "key END") + at(t, "key x") + at(t + 0.5, "key z"); },
         [](const Drew&) {
             const int first = get_key();
             const int second = get_key();
             return std::to_string(first) + " then " + std::string(1, static_cast<char>(second));
         },
         "0 then z", "key 0x78 x", 0},
    };
    for (const MomentCase& c : cases) {
        const double base = tick_after_start(c.players);
        for (int k = 0; k < moments; ++k) {
            const double t = base + k * moment_step_s;
            SCOPED_TRACE(std::string(c.loop) + ", key at " + std::to_string(t));
            std::string outcome;
            EXPECT_EQ(run(c.script(t) + "wait 40\n", c.players, [&] { outcome = c.body([this](const std::string& event) { return drew(event); }); }),
                      -1);
            EXPECT_EQ(outcome, c.expected);
            const double read = event_seconds(c.key_event);
            // The log gives whole milliseconds, cut short.
            EXPECT_GE(read, t - 0.001);
            EXPECT_LE(read, t + c.latest_read_ticks * tick_s + 0.001);
        }
    }
}

}  // namespace
