// The commands recordings are made of: `time`, `at T ...`, `pad N`; keys
// that reach the game at the very game time given; key names that read
// back as the very keystroke.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/key_names.h"
#include "platform/platform.h"
#include "platform/setup.h"
#include "support/headless_session.h"

namespace {

using platform::LineKind;
using platform::ScriptCommand;
using Kind = platform::ScriptCommand::Kind;
using PadAction = platform::ScriptCommand::PadAction;

// One script line and what parsing it must give. A row with `LineKind::error` is checked for its
// kind alone, so its other fields are only fillers.
struct TimedCase {
    const char* line;
    LineKind kind;
    Kind command;
    bool timed;
    // The moment in timer cycles, and 0 for a line without `at`, which is checked too.
    uint64_t at_cycles;
    int pad;
    PadAction action;
    // Compared only for `pad`, `shot` and `files`; in rows of other commands it is not looked at.
    const char* text;
};

constexpr uint64_t hz = platform::pit_input_hz;

class TimedLine : public testing::TestWithParam<TimedCase> {};

TEST_P(TimedLine, ParsesAsExpected) {
    const TimedCase& c = GetParam();
    ScriptCommand command;
    std::string error;
    // The parser's message is printed if the kind is wrong, which tells why a good line was
    // refused.
    ASSERT_EQ(platform::parse_script_line(c.line, &command, &error), c.kind) << error;
    // After a refused line nothing is asked of `command`, so its fields must not be compared.
    if (c.kind != LineKind::command) return;
    EXPECT_EQ(command.kind, c.command);
    EXPECT_EQ(command.timed, c.timed);
    EXPECT_EQ(command.at, c.at_cycles);
    if (c.command == Kind::pad) {
        EXPECT_EQ(command.pad, c.pad);
        EXPECT_EQ(command.pad_action, c.action);
    }
    if (c.command == Kind::pad || c.command == Kind::shot || c.command == Kind::files) {
        EXPECT_EQ(command.text, c.text);
    }
}

// Also the filler in the action column of rows that are not about a pad.
constexpr PadAction press = PadAction::press;

// Times are given in seconds and rounded to the nearest cycle: 0.0000008 * 1193182 is about 0.95,
// so cycle 1. Most refused lines are a small step away from an accepted one: pads 0 and 4 beside 1
// to 3, capitals or three digits in place of sixteen lowercase hex digits, the two files in the
// other order, or `at` before a command that cannot be timed.
INSTANTIATE_TEST_SUITE_P(
    Lines, TimedLine,
    testing::Values(
        TimedCase{"at 1.5 key a", LineKind::command, Kind::key, true, hz * 3 / 2, 0, press, ""},
        // Seven decimals name one timer cycle exactly.
        TimedCase{"at 0.0000008 key a", LineKind::command, Kind::key, true, 1, 0, press, ""},
        TimedCase{"at 2 pad 3", LineKind::command, Kind::pad, true, 2 * hz, 3, press, ""},
        TimedCase{"at 0 pad 1 connected Pad One", LineKind::command, Kind::pad, true, 0, 1,
                  PadAction::connected, "Pad One"},
        TimedCase{"at 0 pad 2 disconnected", LineKind::command, Kind::pad, true, 0, 2,
                  PadAction::disconnected, ""},
        TimedCase{"at 3 shot board", LineKind::command, Kind::shot, true, 3 * hz, 0, press,
                  "board"},
        TimedCase{"at 1 await", LineKind::command, Kind::await, true, hz, 0, press, ""},
        TimedCase{"at 1 end", LineKind::command, Kind::end, true, hz, 0, press, ""},
        TimedCase{"pad 2", LineKind::command, Kind::pad, false, 0, 2, press, ""},
        TimedCase{"end", LineKind::command, Kind::end, false, 0, 0, press, ""},
        TimedCase{"time 23:59:59.99", LineKind::command, Kind::time, false, 0, 0, press, ""},
        TimedCase{"time 07:30:00", LineKind::command, Kind::time, false, 0, 0, press, ""},
        TimedCase{"files flags.zv=0123456789abcdef champs.zv=none", LineKind::command,
                  Kind::files, false, 0, 0, press, "flags.zv=0123456789abcdef champs.zv=none"},
        TimedCase{"files flags.zv=none champs.zv=none", LineKind::command, Kind::files, false,
                  0, 0, press, "flags.zv=none champs.zv=none"},
        TimedCase{"pad 4", LineKind::error, Kind::pad, false, 0, 0, press, ""},
        TimedCase{"pad 0", LineKind::error, Kind::pad, false, 0, 0, press, ""},
        TimedCase{"pad 1 unplugged", LineKind::error, Kind::pad, false, 0, 0, press, ""},
        TimedCase{"await", LineKind::error, Kind::await, false, 0, 0, press, ""},
        TimedCase{"end now", LineKind::error, Kind::end, false, 0, 0, press, ""},
        TimedCase{"time 24:00:00", LineKind::error, Kind::time, false, 0, 0, press, ""},
        TimedCase{"time 12:60:00", LineKind::error, Kind::time, false, 0, 0, press, ""},
        TimedCase{"time noon", LineKind::error, Kind::time, false, 0, 0, press, ""},
        TimedCase{"files", LineKind::error, Kind::files, false, 0, 0, press, ""},
        TimedCase{"files champs.zv=none flags.zv=none", LineKind::error, Kind::files, false, 0,
                  0, press, ""},
        TimedCase{"files flags.zv=0123456789ABCDEF champs.zv=none", LineKind::error, Kind::files,
                  false, 0, 0, press, ""},
        TimedCase{"files flags.zv=123 champs.zv=none", LineKind::error, Kind::files, false, 0, 0,
                  press, ""},
        TimedCase{"files flags.zv=none champs.zv=none x", LineKind::error, Kind::files, false, 0,
                  0, press, ""},
        TimedCase{"at 1 files flags.zv=none champs.zv=none", LineKind::error, Kind::files, false,
                  0, 0, press, ""},
        TimedCase{"at key a", LineKind::error, Kind::key, false, 0, 0, press, ""},
        TimedCase{"at 1", LineKind::error, Kind::key, false, 0, 0, press, ""},
        TimedCase{" at", LineKind::error, Kind::key, false, 0, 0, press, ""},
        TimedCase{"at 1 ", LineKind::error, Kind::key, false, 0, 0, press, ""},
        TimedCase{"pad", LineKind::error, Kind::pad, false, 0, 0, press, ""},
        TimedCase{"at -1 key a", LineKind::error, Kind::key, false, 0, 0, press, ""},
        TimedCase{"at 1 type abc", LineKind::error, Kind::type, false, 0, 0, press, ""},
        TimedCase{"at 1 wait 2", LineKind::error, Kind::wait, false, 0, 0, press, ""},
        TimedCase{"at 1 key NOSUCHKEY", LineKind::error, Kind::key, false, 0, 0, press, ""}));

// Each of these lines is valid alone; only a check of the whole text can see that the order is
// wrong.
TEST(TimedScript, ATimeOfDayComesOnlyFirst) {
    std::string error;
    // A comment line before the time is no command, so the time still counts as the first.
    EXPECT_TRUE(
        platform::KeyScript::check_text("# recorded\ntime 08:00:00.00\nat 1 key a\n", &error));
    EXPECT_FALSE(platform::KeyScript::check_text("key a\ntime 08:00:00.00\n", &error));
    // Lines are counted from 1, and the message names the misplaced line, not the one before it.
    EXPECT_NE(error.find("line 2"), std::string::npos);
}

TEST(TimedScript, TheFilesOfTheStartComeFirstOrAfterTheTime) {
    // Ends with a newline, so that it can be joined with other lines in any order.
    constexpr const char* files = "files flags.zv=none champs.zv=none\n";
    std::string error;
    for (const std::string& script : {std::string("time 08:00:00.00\n") + files + "at 1 key a\n",
                                      std::string(files) + "key a\n"}) {
        EXPECT_TRUE(platform::KeyScript::check_text(script, &error)) << script << error;
    }
    // Three wrong orders: the files after a key, the time after the files, and the files twice.
    // The offending line is the second in each, so one check of the message serves all three.
    for (const std::string& script :
         {std::string("key a\n") + files, std::string(files) + "time 08:00:00.00\n",
          std::string(files) + files}) {
        EXPECT_FALSE(platform::KeyScript::check_text(script, &error)) << script;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// The parser's table only shows that a `time` line is accepted; here its four figures are followed
// through to the backend.
TEST(TimedScript, TheRunStartsAtTheTimeOfDayGiven) {
    zv_test::HeadlessSession session("time 21:15:30.25\n");
    const platform::TimeOfDay start = platform::backend().start_time_of_day();
    EXPECT_EQ(start.hours, 21);
    EXPECT_EQ(start.minutes, 15);
    EXPECT_EQ(start.seconds, 30);
    EXPECT_EQ(start.hundredths, 25);
}

// Reads the console until a key comes; the game time it came at.
platform::GameTime time_of_next_key(int* key) {
    // A key is the only way out of this loop, so a script needs one key left for each call.
    // Nothing here moves the clock but the polls themselves.
    for (;;) {
        const int c = platform::dos_direct_console_input();
        if (c >= 0) {
            *key = c;
            // Read before any further poll, so it is the time of the very poll that returned the
            // key.
            return zv_test::now();
        }
    }
}

TEST(TimedScript, TimedKeysAreReadAtTheirVeryCycle) {
    // Between two ticks, before the first ready moment, two at one moment,
    // then a key at a ready moment again.
    zv_test::HeadlessSession session("at 0.1000005 key a\nat 1.3 key b\nat 1.3 key c\nkey d\n");
    int key = 0;
    // 0.1000005 s is 119,318.80 cycles, and adding 0.5 before the cast rounds it to 119,319. That
    // lies between the ticks at 65,536 and 131,072, so a key handed over only on ticks would come
    // too late.
    EXPECT_EQ(time_of_next_key(&key), static_cast<platform::GameTime>(0.1000005 * hz + 0.5));
    EXPECT_EQ(key, 'a');
    // 1.3 s is 1,551,136.6 cycles, rounded to 1,551,137.
    const auto b_at = static_cast<platform::GameTime>(1.3 * hz + 0.5);
    EXPECT_EQ(time_of_next_key(&key), b_at);
    EXPECT_EQ(key, 'b');
    // The same time again: taking the first key must not move the clock, and keys of one moment
    // come in script order.
    EXPECT_EQ(time_of_next_key(&key), b_at);
    EXPECT_EQ(key, 'c');
    // A plain command after timed ones waits for the game to be ready.
    EXPECT_GE(time_of_next_key(&key), b_at + hz / 5);
    EXPECT_EQ(key, 'd');
    // Only the plain `key d` waited for the game to be ready; the three timed keys leave no such
    // line in the log.
    EXPECT_EQ(session.lines("await").size(), 1u);
}

TEST(TimedScript, AKeyWhoseTimeHasPassedComesAtOnce) {
    zv_test::HeadlessSession session("at 1 key a\nat 0.5 key b\n");
    int key = 0;
    // The first key comes at one second exactly, when the 0.5 of the second is already past.
    EXPECT_EQ(time_of_next_key(&key), hz);
    // The late key is neither dropped nor moved ahead of the first: script order holds, and it is
    // read with no more time gone by.
    EXPECT_EQ(time_of_next_key(&key), hz);
    EXPECT_EQ(key, 'b');
}

TEST(TimedScript, AShotWaitsForAKeyboardPollAndNeverStopsTheClock) {
    zv_test::HeadlessSession session("at 0.01 shot early\nat 2 key a\n");
    // The clock alone: the shot waits, the ticks fall where they would.
    zv_test::advance_ticks(3);
    // The shot was due at 0.01 s, and three ticks of 65,536 cycles have taken the clock to about
    // 0.165 s, yet without a poll it has not been taken.
    EXPECT_TRUE(session.lines("shot").empty());
    // A remainder would mean that the waiting shot had shifted the ticks.
    EXPECT_EQ(zv_test::now() % 65536, 0u);
    int key = 0;
    // Called for its polls, which let the shot happen; which key ends the loop does not matter.
    time_of_next_key(&key);
    EXPECT_EQ(session.lines("shot"), std::vector<std::string>{"shot early"});
}

TEST(KeystrokeScriptName, ReadsBackAsTheVeryKeystroke) {
    // Each pair is a character and a scan code. Some share one half, such as 'a' with 0x1E, 'a'
    // with 0x00 and 1 with 0x1E, so a name that kept only the character or only the scan code
    // would fail.
    const platform::Keystroke keys[] = {{'a', 0x1E}, {' ', 0x39}, {0, 0x43}, {13, 0x1C},
                                        {'a', 0x00}, {1, 0x1E},   {0, 0x99}, {0xE9, 0x12}};
    for (const platform::Keystroke& key : keys) {
        const std::string name = platform::keystroke_script_name(key);
        // Adds the name to any failure below, since all the keys run through the same checks.
        SCOPED_TRACE(name);
        platform::Keystroke read;
        // Stops the test if the name is not understood, as `read` would then hold nothing worth
        // comparing.
        ASSERT_TRUE(platform::keystroke_for_name(name, &read));
        EXPECT_EQ(read.character, key.character);
        EXPECT_EQ(read.scan_code, key.scan_code);
    }
}

}  // namespace
