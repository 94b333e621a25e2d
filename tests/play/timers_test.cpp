// The ring-in window (its keys by number of players, the computer seats'
// steps, the countdown) and the response clock (its display and its
// catching up).
#include "play/timers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/random.h"
#include "play/clue_screen.h"
#include "play/responses.h"
#include "platform/setup.h"
#include "play_fixture.h"
#include "sound/speaker_driver.h"

namespace {

class RingInWindow : public PlayTest {
 protected:
    // The window's countdown texts ("0:07" ...), in the order drawn.
    std::vector<std::string> countdown() const {
        // Text, colour and position are all part of a log line, so the window's countdown is told
        // from the response clock by its place, 257 across and 154 down; what follows the prefix
        // is the time shown.
        std::vector<std::string> found;
        const std::string prefix = "lib0 3 257 154 ";
        for (const std::string& text : texts()) {
            if (text.compare(0, prefix.size(), prefix) == 0)
                found.push_back(text.substr(prefix.size()));
        }
        return found;
    }
};

struct KeyCase {
    int players;
    const char* script;
    int keys;            // how many keys the script presses
    int cannot_ring_in;  // a seat whose may_buzz is cleared first, or -1
    // The seat number, counted from 0. It also indexes contestants after the run, so a row of this
    // table cannot use -1 for nobody.
    int expected;
};

TEST_F(RingInWindow, EachSeatHasItsKeyForTheNumberOfPlayers) {
    // Seat 0 has A and, with three players, seat 1 has the space bar and seat 2 has L. With two
    // players L moves to seat 1 and the space bar is ignored; with one player A alone counts.
    const KeyCase cases[] = {
        {3, "key a\n", 1, -1, 0},
        {3, "key SPACE\n", 1, -1, 1},
        {3, "key l\n", 1, -1, 2},
        {3, "key L\n", 1, -1, 2},
        {2, "key SPACE\nkey L\n", 2, -1, 1},
        {2, "key A\n", 1, -1, 0},
        {1, "key a\nkey l\nkey SPACE\n", 3, -1, 0},
        {3, "key x\nkey 1\nkey ENTER\nkey l\n", 4, -1, 2},
        // A seat that already responded to the clue is not heard again.
        {3, "key a\nkey SPACE\n", 2, 0, 1},
        {2, "key l\nkey a\n", 2, 1, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " with " + std::to_string(c.players) + " players");
        int seat = -2;
        EXPECT_EQ(run(c.script, c.players,
                      [&] {
                          // The flag is cleared inside the body, after run has set the game up and
                          // just before the window opens.
                          if (c.cannot_ring_in >= 0) contestants[c.cannot_ring_in].may_buzz = 0;
                          // Entry 0 belongs to seat 1 and entry 1 to seat 2. With both silent, a
                          // computer seat cannot ring in ahead of the scripted key.
                          const int silent[2] = {no_ring_in, no_ring_in};
                          seat = run_ring_in_window(c.players, silent);
                      }),
                  -1);
        EXPECT_EQ(seat, c.expected);
        // Ringing in uses up the seat's flag, which is what keeps it from being heard again on the
        // same clue.
        EXPECT_EQ(contestants[c.expected].may_buzz, 0);
        // Ignored keys are read and logged too: with two players the space bar and L give two key
        // lines though L alone rings in.
        EXPECT_EQ(static_cast<int>(session->lines("key").size()), c.keys);
    }
}

struct PadCase {
    int players;
    const char* script;
    int cannot_ring_in;  // a seat whose may_buzz is cleared first, or -1
    bool pads_off;       // --no-gamepads
    int expected;
    std::vector<std::string> pad_lines;
};

// A pad's button is its seat's ring-in key: the same seats, the same rules.
TEST_F(RingInWindow, PadNRingsInForSeatNByTheRulesOfItsKey) {
    // Pads and the log count seats from 1 while `expected` counts from 0, so pad 2 logs "seat 2"
    // and returns 1. A pad without a player logs "none", but one whose seat has already responded
    // still logs its seat; the refusal comes later, from may_buzz.
    const PadCase cases[] = {
        {1, "pad 1\n", -1, false, 0, {"pad 1 button -> seat 1"}},
        {1,
         "pad 2\npad 3\npad 1\n",
         -1,
         false,
         0,
         {"pad 2 button -> none", "pad 3 button -> none", "pad 1 button -> seat 1"}},
        {2, "pad 2\n", -1, false, 1, {"pad 2 button -> seat 2"}},
        {2, "pad 3\npad 1\n", -1, false, 0, {"pad 3 button -> none", "pad 1 button -> seat 1"}},
        {3, "pad 3\n", -1, false, 2, {"pad 3 button -> seat 3"}},
        {3, "pad 2\n", -1, false, 1, {"pad 2 button -> seat 2"}},
        {3, "key x\npad 2\n", -1, false, 1, {"pad 2 button -> seat 2"}},
        // A seat that already responded is not heard again, by pad or key.
        {3, "pad 1\npad 3\n", 0, false, 2, {"pad 1 button -> seat 1", "pad 3 button -> seat 3"}},
        {2, "pad 2\nkey a\n", 1, false, 0, {"pad 2 button -> seat 2"}},
        // Without pads a pad press is nothing at all.
        {2, "pad 1\nkey l\n", -1, true, 1, {}},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " with " + std::to_string(c.players) + " players");
        int seat = -2;
        EXPECT_EQ(run(c.script, c.players,
                      [&] {
                          // Set for each case in either direction, so no case depends on what the
                          // one before it left.
                          platform::set_gamepads_enabled(!c.pads_off);
                          if (c.cannot_ring_in >= 0) contestants[c.cannot_ring_in].may_buzz = 0;
                          const int silent[2] = {no_ring_in, no_ring_in};
                          seat = run_ring_in_window(c.players, silent);
                      }),
                  -1);
        EXPECT_EQ(seat, c.expected);
        EXPECT_EQ(session->lines("pad"), c.pad_lines);
    }
}

// Outside a ring-in window a pad types nothing, however the game waits.
TEST_F(RingInWindow, APadOutsideTheWindowTypesNothing) {
    int key = 0;
    // The pad press comes first in the script; had it typed anything, get_key would have returned
    // that instead of the 'z'.
    EXPECT_EQ(run("pad 1\nkey z\n", 3, [&] { key = get_key(); }), -1);
    EXPECT_EQ(key, 'z');
    EXPECT_EQ(session->lines("pad"), std::vector<std::string>{"pad 1 button -> none"});
    EXPECT_EQ(session->lines("key"), std::vector<std::string>{"key 0x7a z"});
}

TEST_F(RingInWindow, F9FlipsTheSoundAndTheWindowGoesOn) {
    int seat = -2;
    run("key F9\nkey l\n", 3, [&] {
        const int silent[2] = {no_ring_in, no_ring_in};
        seat = run_ring_in_window(3, silent);
    });
    EXPECT_EQ(seat, 2);
    EXPECT_EQ(sound_on, 0);
}

TEST_F(RingInWindow, NobodyRingingInCountsDownToZeroThenSoundsWrong) {
    int seat = -2;
    // With three players there is no computer seat to draw a step, and the wait outlasts the whole
    // countdown.
    run("wait 8\n", 3, [&] { seat = wait_ring_in(3); });
    EXPECT_EQ(seat, -1);
    const std::vector<std::string> expected = {"0:07", "0:06", "0:05", "0:04",
                                               "0:03", "0:02", "0:01", "0:00"};
    EXPECT_EQ(countdown(), expected);
    EXPECT_EQ(tunes("tick"), 8);
    EXPECT_EQ(session->lines("tune").back(), "tune wrong 64");
    // A window that closes without a ring-in leaves the flags as they were.
    for (const Contestant& seat_state : contestants) EXPECT_EQ(seat_state.may_buzz, 1);
}

TEST_F(RingInWindow, ComputerSeatsRingInAtTheirSteps) {
    struct StepCase {
        int steps[2];
        int seat1_may_buzz;
        int expected;
        const char* last_second;
    };
    // The steps run downwards from 112, sixteen to a second, and a new time is drawn at each
    // multiple of 16: 112 shows 0:07 and 48 shows 0:03. A seat at step 40 therefore leaves 0:03 on
    // show, and one at 95 leaves 0:06. The higher step comes first, so 95 beats 17.
    const StepCase cases[] = {
        {{40, 40}, 1, 1, "0:03"},                                    // a shared step goes to seat 1
        {{no_ring_in, 40}, 1, 2, "0:03"}, {{40, 30}, 0, 2, "0:02"},  // seat 1 already responded
        {{95, 17}, 1, 1, "0:06"},         {{no_ring_in, no_ring_in}, 1, -1, "0:00"},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.steps[0]) + ", " + std::to_string(c.steps[1]));
        int seat = -2;
        run("wait 8\n", 1, [&] {
            contestants[0].may_buzz = 0;
            contestants[1].may_buzz = static_cast<int16_t>(c.seat1_may_buzz);
            seat = run_ring_in_window(1, c.steps);
        });
        EXPECT_EQ(seat, c.expected);
        // back() on an empty vector is undefined, so an empty countdown has to end the test here.
        ASSERT_FALSE(countdown().empty());
        EXPECT_EQ(countdown().back(), c.last_second);
    }
}

TEST_F(RingInWindow, NoSeatLeftToRingInClosesTheWindowEmpty) {
    int seat = -2;
    run("wait 8\n", 1, [&] {
        // With the three flags cleared, even a computer seat that drew a step cannot ring in, and
        // the result is the same -1 as for a window that timed out.
        for (Contestant& c : contestants) c.may_buzz = 0;
        seat = wait_ring_in(1);
    });
    EXPECT_EQ(seat, -1);
}

// The steps a draw gives: 17 to 95 ring in, the rest stay silent.
int step_of(int draw) {
    // Both ends are inclusive, so 79 of the 150 possible draws ring in.
    return draw > 16 && draw < 96 ? draw : no_ring_in;
}

TEST(RingInSteps, SeatOneDrawsFirstAndOnlyComputerSeatsDraw) {
    int silent = 0, ringing = 0;
    for (int seed = 0; seed < 2000; seed += 7) {
        // The draws are looked at first and the same seed is then set again, so
        // choose_ring_in_steps meets the very numbers just read.
        seed_random(static_cast<uint16_t>(seed));
        const int first = next_random() % 150;
        const int second = next_random() % 150;
        int steps[2];
        seed_random(static_cast<uint16_t>(seed));
        choose_ring_in_steps(1, steps);
        EXPECT_EQ(steps[0], step_of(first));
        EXPECT_EQ(steps[1], step_of(second));
        seed_random(static_cast<uint16_t>(seed));
        choose_ring_in_steps(2, steps);
        EXPECT_EQ(steps[0], no_ring_in);
        // Seat 2 gets the first draw here, not the second: a seat held by a player uses up no
        // random number.
        EXPECT_EQ(steps[1], step_of(first));
        choose_ring_in_steps(3, steps);
        EXPECT_EQ(steps[0], no_ring_in);
        EXPECT_EQ(steps[1], no_ring_in);
        (step_of(first) == no_ring_in ? silent : ringing) += 1;
    }
    // Without these two checks the loop could pass on seeds that gave one kind of step alone.
    EXPECT_GT(silent, 0);
    EXPECT_GT(ringing, 0);
}

TEST(Countdown, TwoDigitsAfterTheColon) {
    const std::pair<int, const char*> cases[] = {
        {30, "0:30"}, {29, "0:29"}, {7, "0:07"}, {0, "0:00"}};
    for (const auto& [seconds, text] : cases) {
        // Four characters and the terminator, which leaves room for two digits of seconds.
        char formatted[5];
        format_countdown(seconds, formatted);
        EXPECT_STREQ(formatted, text);
    }
}

// The clocks to the tick, as the event log shows them: a look at the
// keyboard or the clock costs no game time, so the game sees every tick at
// the tick.
class ClockFigures : public PlayTest {
 protected:
    // 64 of these ticks make 1,193,152 cycles, just under a second of the PC timer's 1,193,182 Hz
    // input, so the tests can count a second as 64 ticks.
    static constexpr platform::GameTime tick_cycles = 18643;
    static long ticks(platform::GameTime from, platform::GameTime to) {
        return static_cast<long>((to - from) / tick_cycles);
    }
    // Ticks from `from` to the first log event that starts with `event`
    // (the log gives milliseconds, cut short).
    long ticks_to_event(platform::GameTime from, const std::string& event) const {
        const double at = event_seconds(event);
        if (at < 0) return -1;
        // Rounding makes up for the milliseconds cut off in the log. 64 ticks may be logged as
        // 0.999 s, which gives 63.9 and rounds to 64; a lost millisecond is less than a tenth of a
        // tick.
        return std::lround((at - static_cast<double>(from) / platform::pit_input_hz) * 64);
    }
};

TEST_F(ClockFigures, TheResponseClockShows29After64TicksAndRunsOutAtThe1921st) {
    platform::GameTime start = 0, end = 0;
    run("wait 40\n", 1, [&] {
        char buffer[35] = {};
        start = zv_test::now();
        EXPECT_EQ(input_response(buffer, 1, 164, 35, response_clock_seconds, 0, 0), -1);
        end = zv_test::now();
    });
    // The later counts are exact because the entry starts on a tick boundary; a start between
    // ticks would shift them.
    EXPECT_EQ(start % tick_cycles, 0u);
    EXPECT_EQ(ticks_to_event(start, "text lib0 3 275 144 29"), 64);
    EXPECT_EQ(ticks_to_event(start, "text lib0 3 275 144 19"), 11 * 64);
    // Thirty seconds are 1920 ticks, and the clock has run out one tick after them.
    EXPECT_EQ(ticks(start, end), 1921);
    EXPECT_EQ(end % tick_cycles, 0u);
}

TEST_F(ClockFigures, TheRingInWindowOpensAtTheClue) {
    platform::GameTime clue = 0;
    run("wait 10\n", 3, [&] {
        show_clue(question_rounds[0].clue[0][0], 3, 0, 0);
        clue = zv_test::now();
        EXPECT_EQ(wait_ring_in(3), -1);
    });
    // Its keys discarded and its seed read at the clue, its sound at once,
    // its first step 3 units (11 or 12 ticks) later.
    EXPECT_EQ(ticks_to_event(clue, "tune prompt 180"), 0);
    const long first_step = ticks_to_event(clue, "text lib0 3 257 154 0:07");
    EXPECT_GE(first_step, 11);
    EXPECT_LE(first_step, 12);
}

TEST_F(ClockFigures, AComputerSeatRingsInAtTheStartOfItsStep) {
    platform::GameTime opened = 0, rang = 0;
    int seat = -2;
    run("wait 10\n", 1, [&] {
        contestants[0].may_buzz = 0;  // only the computer's seats
        const int steps[2] = {40, no_ring_in};
        opened = zv_test::now();
        seat = run_ring_in_window(1, steps);
        rang = zv_test::now();
    });
    EXPECT_EQ(seat, 1);
    // Step 40 is the 73rd: 72 steps of four ticks after the first.
    const long first_step = ticks_to_event(opened, "text lib0 3 257 154 0:07");
    // The first step is taken from the log because it may come 11 or 12 ticks after opening. From
    // there 112 - 40 = 72 steps of four ticks make 288.
    EXPECT_EQ(ticks(opened, rang), first_step + 72 * 4);
    EXPECT_EQ(rang % tick_cycles, 0u);
}

class ResponseClock : public PlayTest {
 protected:
    // The clock's texts at baseline 144 ("257 144 0:30", "275 144 29", ...).
    std::vector<std::string> clock_texts() const {
        std::vector<std::string> found;
        for (const std::string& text : texts()) {
            // Baseline 144 separates this clock from the window's countdown on 154. Cutting the
            // seven characters of the prefix leaves position and digits, which tell a full redraw
            // from one of the units.
            if (text.compare(0, 7, "lib0 3 ") == 0 && text.find(" 144 ") != std::string::npos) {
                found.push_back(text.substr(7));
            }
        }
        return found;
    }
};

TEST_F(ResponseClock, ShowsThirtyThenRedrawsBothDigitsOnlyAtTwentyNineNineteenAndNine) {
    run("", 1, [] {
        start_response_clock(response_clock_seconds);
        while (!response_clock_ran_out()) update_response_clock();
    });
    std::vector<std::string> expected = {"257 144 0:30"};
    for (int s = 29; s >= 0; --s) {
        char digits[3];
        // Going from 20 to 19 changes the tens digit, so both digits are drawn from x 275. Going
        // from 19 to 18 changes the units alone, drawn one 9-pixel character further at 284.
        if (s % 10 == 9) {
            std::snprintf(digits, sizeof digits, "%02d", s);
            expected.push_back(std::string("275 144 ") + digits);
        } else {
            expected.push_back("284 144 " + std::to_string(s % 10));
        }
    }
    EXPECT_EQ(clock_texts(), expected);
    // One tick for each second from 29 to 0; the opening 0:30 makes none.
    EXPECT_EQ(tunes("tick"), 30);
    EXPECT_EQ(response_seconds_left(), 0);
}

TEST_F(ResponseClock, ALateLookCatchesUpOneSecondAtATime) {
    std::vector<int> seen;
    run("", 1, [&] {
        start_response_clock(response_clock_seconds);
        // Five whole seconds have gone by before the first look. Each update takes off one second,
        // 29 to 25, and the sixth finds nothing more due.
        zv_test::advance_ticks(5 * 64 + 2);
        for (int pass = 0; pass < 6; ++pass) {
            update_response_clock();
            seen.push_back(response_seconds_left());
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{29, 28, 27, 26, 25, 25}));
}

TEST_F(ResponseClock, RunsOutJustAfterItsLastSecond) {
    bool early = true, late = false;
    run("", 1, [&] {
        start_response_clock(response_clock_seconds);
        // This is tick 1900, still inside the 1920 of thirty seconds; thirty more make 1930, past
        // the end. The display is not updated in between, so running out depends on the time and
        // not on the seconds shown.
        zv_test::advance_ticks(30 * 64 - 20);
        early = response_clock_ran_out();
        zv_test::advance_ticks(30);
        late = response_clock_ran_out();
    });
    EXPECT_FALSE(early);
    EXPECT_TRUE(late);
}

}  // namespace
