// Key scripts: reading their lines, and delivering their keys when the game
// is ready for them.
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/headless_session.h"

namespace {

using platform::LineKind;
using platform::ScriptCommand;
using Kind = platform::ScriptCommand::Kind;

// Reads a key the way the game's prompts do: the console poll, with 0 then
// the scan code for an extended key.
int read_console_key() {
    // A negative result means no key yet. The loop has no limit of its own: once the script is
    // used up, the run is ended from inside the poll and this function does not return.
    for (;;) {
        const int c = platform::dos_direct_console_input();
        if (c >= 0) return c;
    }
}

// Empties the keyboard as the game does when a prompt opens.
void discard_waiting_keys() {
    // Stops at the first empty poll, so with nothing waiting it polls just once.
    while (platform::dos_direct_console_input() >= 0) {
    }
}

// One script line and what should come of it. Fields that do not belong to the line's command are
// fillers and are not compared; for a line that is no command, that means everything after kind.
struct LineCase {
    const char* line;
    LineKind kind;
    Kind command;
    uint8_t character;
    uint8_t scan_code;
    const char* text;
    double wait_seconds;
};

class ScriptLine : public testing::TestWithParam<LineCase> {};

TEST_P(ScriptLine, ParsesAsExpected) {
    const LineCase& c = GetParam();
    ScriptCommand command;
    std::string error;
    ASSERT_EQ(platform::parse_script_line(c.line, &command, &error), c.kind) << error;
    if (c.kind != LineKind::command) return;
    EXPECT_EQ(command.kind, c.command);
    if (c.command == Kind::key) {
        EXPECT_EQ(command.key.character, c.character);
        EXPECT_EQ(command.key.scan_code, c.scan_code);
    }
    if (c.command == Kind::type || c.command == Kind::shot) {
        EXPECT_EQ(command.text, c.text);
    }
    if (c.command == Kind::wait) {
        // Waits are held in clock units, pit_input_hz to the second, with any fraction cut off.
        EXPECT_EQ(command.wait,
                  static_cast<platform::GameTime>(c.wait_seconds * platform::pit_input_hz));
    }
}

// Letter case changes the character but not the scan code: a and A share 0x1E. Extended keys such
// as F1 have the character 0. Leading spaces and a closing carriage return are dropped, while type
// keeps its trailing space. A bare type is valid and empty, but key and shot need a word after
// them, and shot refuses a name that leads to another directory, since the name becomes a file
// name.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptLine,
    testing::Values(LineCase{"key a", LineKind::command, Kind::key, 'a', 0x1E, "", 0},
                    LineCase{"key A", LineKind::command, Kind::key, 'A', 0x1E, "", 0},
                    LineCase{"key 5\r", LineKind::command, Kind::key, '5', 0x06, "", 0},
                    LineCase{"  key ENTER", LineKind::command, Kind::key, 13, 0x1C, "", 0},
                    LineCase{"key ESC", LineKind::command, Kind::key, 27, 0x01, "", 0},
                    LineCase{"key BACKSPACE", LineKind::command, Kind::key, 8, 0x0E, "", 0},
                    LineCase{"key TAB", LineKind::command, Kind::key, 9, 0x0F, "", 0},
                    LineCase{"key SPACE", LineKind::command, Kind::key, ' ', 0x39, "", 0},
                    LineCase{"key F1", LineKind::command, Kind::key, 0, 0x3B, "", 0},
                    LineCase{"key F9", LineKind::command, Kind::key, 0, 0x43, "", 0},
                    LineCase{"key F10", LineKind::command, Kind::key, 0, 0x44, "", 0},
                    LineCase{"key END", LineKind::command, Kind::key, 0, 0x4F, "", 0},
                    LineCase{"key HOME", LineKind::command, Kind::key, 0, 0x47, "", 0},
                    LineCase{"key UP", LineKind::command, Kind::key, 0, 0x48, "", 0},
                    LineCase{"key DOWN", LineKind::command, Kind::key, 0, 0x50, "", 0},
                    LineCase{"key LEFT", LineKind::command, Kind::key, 0, 0x4B, "", 0},
                    LineCase{"key RIGHT", LineKind::command, Kind::key, 0, 0x4D, "", 0},
                    LineCase{"key ?", LineKind::command, Kind::key, '?', 0x35, "", 0},
                    LineCase{"type WHO IS ", LineKind::command, Kind::type, 0, 0, "WHO IS ", 0},
                    LineCase{"type", LineKind::command, Kind::type, 0, 0, "", 0},
                    LineCase{"wait 1.5", LineKind::command, Kind::wait, 0, 0, "", 1.5},
                    LineCase{"wait 0", LineKind::command, Kind::wait, 0, 0, "", 0},
                    LineCase{"shot title", LineKind::command, Kind::shot, 0, 0, "title", 0},
                    LineCase{"# a comment", LineKind::nothing, Kind::key, 0, 0, "", 0},
                    LineCase{"   ", LineKind::nothing, Kind::key, 0, 0, "", 0},
                    LineCase{"", LineKind::nothing, Kind::key, 0, 0, "", 0},
                    LineCase{"key ENTRE", LineKind::error, Kind::key, 0, 0, "", 0},
                    LineCase{"key", LineKind::error, Kind::key, 0, 0, "", 0},
                    LineCase{"wait soon", LineKind::error, Kind::wait, 0, 0, "", 0},
                    LineCase{"wait -1", LineKind::error, Kind::wait, 0, 0, "", 0},
                    LineCase{"shot", LineKind::error, Kind::shot, 0, 0, "", 0},
                    LineCase{"shot ../up", LineKind::error, Kind::shot, 0, 0, "", 0},
                    LineCase{"press a", LineKind::error, Kind::key, 0, 0, "", 0}));

TEST(KeyScriptSession, KeysArriveWhenTheGameHasPolledForAFifthOfASecond) {
    zv_test::HeadlessSession session("key a\nkey ENTER\n");
    const double start = zv_test::seconds_now();
    EXPECT_EQ(read_console_key(), 'a');
    // The key may come up to one tick, about 0.055 seconds, away from the fifth of a second.
    EXPECT_NEAR(zv_test::seconds_now() - start, 0.2, 1.0 / 18.2);
    EXPECT_EQ(read_console_key(), 13);
    EXPECT_EQ(session.lines("key"), (std::vector<std::string>{"key 0x61 a", "key 0x0d ENTER"}));
}

TEST(KeyScriptSession, DiscardingTypedAheadKeysSwallowsNone) {
    zv_test::HeadlessSession session("key 1\nkey 2\nkey 3\n");
    std::string got;
    for (int prompt = 0; prompt < 3; ++prompt) {
        // The discard ends at its first empty poll, too soon for the script to count the game as
        // ready, so it takes no key. The read that follows keeps polling until the key comes.
        discard_waiting_keys();
        got += static_cast<char>(read_console_key());
        // No poll happens during this second, so it must not make the next key ready for the
        // coming discard to swallow.
        zv_test::advance_seconds(1.0);  // an animation that reads no keys
    }
    EXPECT_EQ(got, "123");
}

TEST(KeyScriptSession, ExtendedKeyReadsAsZeroThenScanCode) {
    zv_test::HeadlessSession session("key F9\nkey END\n");
    // An extended key takes two reads, so a caller that stops after the 0 would meet the scan code
    // as its next key.
    EXPECT_EQ(read_console_key(), 0);
    EXPECT_EQ(read_console_key(), 0x43);
    EXPECT_EQ(read_console_key(), 0);
    EXPECT_EQ(read_console_key(), 0x4F);
    EXPECT_EQ(session.lines("key"), (std::vector<std::string>{"key 0x00 F9", "key 0x00 END"}));
}

TEST(KeyScriptSession, BiosReadGivesScanCodeAndCharacter) {
    zv_test::HeadlessSession session("key DOWN\nkey ENTER\nkey ESC\n");
    // The scan code is the high byte and the character the low one: DOWN is 0x50 and 0, ENTER is
    // 0x1C and 13.
    EXPECT_EQ(platform::bios_wait_key(), 0x5000);
    EXPECT_EQ(platform::bios_wait_key(), 0x1C0D);
    EXPECT_EQ(platform::bios_wait_key(), 0x011B);
}

TEST(KeyScriptSession, TypeGivesOneCharacterPerReadyMoment) {
    zv_test::HeadlessSession session("type Hi there\n");
    std::string got;
    std::vector<double> times;
    // Eight rounds for the eight characters of the text. Every round discards first, so a
    // character delivered too early would be missing from got.
    for (int i = 0; i < 8; ++i) {
        discard_waiting_keys();
        got += static_cast<char>(read_console_key());
        times.push_back(zv_test::seconds_now());
    }
    EXPECT_EQ(got, "Hi there");
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.2);
    // Entry 2 is the space between the words, logged by its key name.
    EXPECT_EQ(session.lines("key")[2], "key 0x20 SPACE");
}

TEST(KeyScriptSession, WaitHoldsTheNextKeyBack) {
    zv_test::HeadlessSession session("key a\nwait 3\nkey b\n");
    EXPECT_EQ(read_console_key(), 'a');
    const double after_a = zv_test::seconds_now();
    // Four ticks are about 0.22 seconds, so the expected sum is 0.22 + 3 + 0.22 = 3.44, within the
    // tolerance around 3.4.
    EXPECT_EQ(read_console_key(), 'b');
    // A ready moment to read the wait, the wait, a ready moment for b; at
    // 18.2 ticks a second each fifth of a second takes four ticks.
    EXPECT_NEAR(zv_test::seconds_now() - after_a, 3.4, 0.12);
}

TEST(KeyScriptSession, SparsePollingIsNotReady) {
    zv_test::HeadlessSession session("key a\n");
    // Polls a quarter of a second apart never make the game ready.
    for (int i = 0; i < 20; ++i) {
        // Five seconds pass in all, far more than a fifth of one, so elapsed time alone does not
        // count: the polls must also come close together.
        EXPECT_EQ(platform::dos_direct_console_input(), -1);
        zv_test::advance_seconds(0.25);
    }
    // The key was held back, not dropped: steady polling still brings it.
    EXPECT_EQ(read_console_key(), 'a');
}

TEST(KeyScriptSession, EndOfScriptEndsTheRunInOrder) {
    zv_test::HeadlessSession session("key a\n");
    double ended_at = 0;
    const int status = session.ends_with([&] {
        EXPECT_EQ(read_console_key(), 'a');
        // The script has no key left, so this read ends the run with status 0 and the assignment
        // after it is not reached.
        read_console_key();
        ended_at = zv_test::seconds_now();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(session.lines("exit"), std::vector<std::string>{"exit 0"});
    EXPECT_EQ(session.lines("await").size(), 2u);
    EXPECT_EQ(ended_at, 0);  // the read never returned
}

TEST(KeyScriptSession, ABadLineIsRefusedBeforeTheGameStarts) {
    int status = -1;
    // The script is checked when the session starts, so the bad second line stops it before the
    // valid first one can be delivered.
    try {
        zv_test::HeadlessSession session("key a\nkey NOSUCHKEY\n");
    } catch (const zv_test::ProgramEnded& ended) {
        status = ended.status;
    }
    EXPECT_EQ(status, 1);
    // A constructor that throws leaves no object and so no destructor call; the platform has to be
    // reset by hand for the next test.
    platform::reset_platform();
}

TEST(KeyScriptSession, ShotWritesThePngAndLogsIt) {
    zv_test::TempDirectory shots;
    zv_test::SessionOptions options;
    options.script = "shot first\nkey x\n";
    options.shots_directory = shots.path();
    zv_test::HeadlessSession session(options);
    platform::bios_set_video_mode(4);
    // The shot stands before x in the script, so its file exists by the time x is read.
    EXPECT_EQ(read_console_key(), 'x');
    const std::string png = zv_test::read_file(shots.file("first.png"));
    ASSERT_GT(png.size(), 8u);
    // A PNG file opens with an eight-byte signature whose second to fourth bytes are these
    // letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(session.lines("shot"), std::vector<std::string>{"shot first"});
    EXPECT_EQ(session.ends_with([] { platform::program_exit(); }), 0);
    // Ending the program adds a last picture, exit.png, that no script line asked for.
    EXPECT_FALSE(zv_test::read_file(shots.file("exit.png")).empty());
}

}  // namespace
