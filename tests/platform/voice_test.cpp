// The host's voice in the platform: what is logged and said, the keys that
// say again, the headless reading time, and speech on a sound file's time
// line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/setup.h"
#include "platform/speaker_renderer.h"
#include "platform/speech/speech_track.h"
#include "platform/speech/unfinished_lines.h"
#include "platform/speech/voices.h"
#include "support/headless_session.h"

namespace {

// A voice that keeps what it is told.
class HeardVoice final : public platform::VoiceOutput {
 public:
    void speak(const std::string& text) override { lines.push_back(text); }
    void hush() override { lines.push_back("(hush)"); }
    bool reading() override { return reading_now; }
    void set_audible(bool on) override { audible.push_back(on); }

    std::vector<std::string> lines;
    std::vector<bool> audible;
    bool reading_now = false;
};

struct LineCase {
    const char* given;
    const char* said;
};

class SaidLine : public testing::TestWithParam<LineCase> {};

TEST_P(SaidLine, IsOneLineWithoutTheScreensMarks) {
    zv_test::HeadlessSession session;
    HeardVoice voice;
    platform::install_voice(&voice);
    platform::say("%s", GetParam().given);
    ASSERT_EQ(voice.lines.size(), 1u);
    EXPECT_EQ(voice.lines[0], GetParam().said);
    EXPECT_EQ(session.lines("say"), std::vector<std::string>{std::string("say ") + GetParam().said});
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SaidLine,
    testing::Values(LineCase{"THIS IS>A CLUE>ON THREE LINES", "THIS IS A CLUE ON THREE LINES"},
                    LineCase{"***  CORRECT QUESTION  ***", "CORRECT QUESTION"},
                    LineCase{"<<<  WRONG QUESTION  >>>", "WRONG QUESTION"},
                    LineCase{"$$$$  TODAY'S  CHAMPION  $$$$ ANNA $300",
                             "TODAY'S CHAMPION ANNA $300"},
                    LineCase{"  OLM            $-200 ", "OLM $-200"}));

TEST(HostVoice, WithoutAVoiceOnlyTheLinesAskedForAreLogged) {
    zv_test::HeadlessSession session;
    platform::say("ANNA CHOOSE A CATEGORY");
    platform::say_on_request("1 HISTORY: $100 $200. SCORES. ANNA $0.");
    EXPECT_FALSE(platform::host_reading());
    EXPECT_TRUE(session.lines("say").empty());
    // F2 and F3 never reach the game's keyboard buffer.
    platform::push_key(0, platform::say_on_request_scan_code);
    platform::push_key(0, platform::say_again_scan_code);
    EXPECT_EQ(platform::dos_direct_console_input(), -1);
    EXPECT_EQ(session.lines("say"),
              (std::vector<std::string>{"say 1 HISTORY: $100 $200. SCORES. ANNA $0.",
                                        "say ANNA CHOOSE A CATEGORY"}));
    EXPECT_EQ(session.lines("key"), (std::vector<std::string>{"key 0x00 F3", "key 0x00 F2"}));
}

TEST(HostVoice, SayingAgainInterruptsTheVoiceAndTheNextLineInterruptsIt) {
    zv_test::HeadlessSession session;
    HeardVoice voice;
    platform::install_voice(&voice);
    platform::say("WOULD YOU LIKE TO PLAY AGAIN (Y/N)?");
    platform::push_key(0, platform::say_again_scan_code);
    platform::push_key(0, 0x3E);  // F4 is the game's (it ignores it)
    // The game's next line stops the line asked for.
    platform::say("THANK YOU");
    EXPECT_EQ(voice.lines, (std::vector<std::string>{"WOULD YOU LIKE TO PLAY AGAIN (Y/N)?", "(hush)",
                                                      "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?",
                                                      "(hush)", "THANK YOU"}));
    EXPECT_EQ(platform::dos_direct_console_input(), 0);
    EXPECT_EQ(platform::dos_direct_console_input(), 0x3E);
    voice.reading_now = true;
    EXPECT_TRUE(platform::host_reading());
}

TEST(HostVoice, AKeyTheGameTakesSilencesTheHostButNotWhileTheGameWaitsForIt) {
    zv_test::HeadlessSession session;
    HeardVoice voice;
    platform::install_voice(&voice);
    platform::say("ANNA CHOOSE A CATEGORY");
    voice.reading_now = true;
    // Answered before the prompt was read to its end: the rest is stale.
    platform::push_key('1', 0x02);
    EXPECT_EQ(platform::dos_direct_console_input(), '1');
    EXPECT_EQ(voice.lines, (std::vector<std::string>{"ANNA CHOOSE A CATEGORY", "(hush)"}));
    // The clue: the game waits for its reading and drops the keys meanwhile.
    platform::say("THIS RIVER FLOWS THROUGH CAIRO");
    EXPECT_TRUE(platform::host_reading());
    platform::push_key('a', 0x1E);
    EXPECT_EQ(platform::dos_direct_console_input(), 'a');
    EXPECT_EQ(voice.lines.back(), "THIS RIVER FLOWS THROUGH CAIRO");
    // Read to its end, a line leaves nothing for a key to stop.
    voice.reading_now = false;
    EXPECT_FALSE(platform::host_reading());
    platform::push_key('b', 0x30);
    EXPECT_EQ(platform::dos_direct_console_input(), 'b');
    EXPECT_EQ(voice.lines.back(), "THIS RIVER FLOWS THROUGH CAIRO");
}

TEST(HostVoice, FollowsTheGamesSoundSwitch) {
    zv_test::HeadlessSession session;
    HeardVoice voice;
    platform::install_voice(&voice);
    int sound_on = 0;
    platform::follow_sound_switch(&sound_on);
    platform::say("A");
    sound_on = 1;
    zv_test::advance_seconds(0.1);
    EXPECT_EQ(voice.audible, (std::vector<bool>{false, true}));
}

TEST(GameTimeVoice, ReadsAFixedTimeAWordFromTheEndOfTheLineBefore) {
    zv_test::HeadlessSession session;
    const auto voice = platform::make_game_time_voice(nullptr);
    platform::install_voice(voice.get());
    const platform::GameTime start = zv_test::now();
    platform::say("THREE WORDS HERE");
    platform::say("TWO  MORE");
    EXPECT_TRUE(platform::host_reading());
    zv_test::advance_seconds(1.9);
    EXPECT_TRUE(platform::host_reading());
    zv_test::advance_seconds(0.2);
    EXPECT_FALSE(platform::host_reading());
    EXPECT_GE(zv_test::now() - start, 5 * platform::reading_cycles_per_word);
    // Said again, a line is read at once, not after those waiting.
    platform::say("ONE TWO THREE FOUR FIVE SIX");
    platform::push_key(0, platform::say_again_scan_code);
    zv_test::advance_seconds(2.5);
    EXPECT_FALSE(platform::host_reading());
}

TEST(SpeechTrack, MixesEachLineFromItsSampleSilentWhileTheSoundIsOff) {
    platform::SpeechTrack track;
    track.add(2, {100, 100, 100, 100});
    track.add(4, {10, 10});
    track.set_audible(5, false);
    std::vector<int16_t> out(8, 1);
    track.mix(0, out.data(), 4);
    track.mix(4, out.data() + 4, 4);
    EXPECT_EQ(out, (std::vector<int16_t>{1, 1, 101, 101, 111, 1, 1, 1}));
    // Clipped to 16 bits, and cut where the host was interrupted.
    platform::SpeechTrack loud;
    loud.add(0, {30000, 30000, 30000});
    loud.cut(2);
    std::vector<int16_t> high(3, 10000);
    loud.mix(0, high.data(), 3);
    EXPECT_EQ(high, (std::vector<int16_t>{32767, 32767, 10000}));
}

TEST(SpeechTrack, ALineSaidAfterAnInterruptionIsHeardBeforeTheLinesItCut) {
    // A line waiting to be read starts later than the interruption; the
    // line said again after it starts at once, and is heard at once.
    platform::SpeechTrack track;
    track.add(0, {1, 1, 1, 1});
    track.add(6, {5, 5});
    track.cut(2);
    track.add(2, {7, 7});
    std::vector<int16_t> out(8, 0);
    track.mix(0, out.data(), 8);
    EXPECT_EQ(out, (std::vector<int16_t>{1, 1, 7, 7, 0, 0, 0, 0}));
}

TEST(UnfinishedLines, ALineCancelledAndReportedLateDoesNotEndTheLineSaidAfterIt) {
    // F2 while the clue is read: the clue is cancelled, said again, and the
    // server reports the first reading's cancel only afterwards.
    platform::UnfinishedLines lines;
    lines.sent(7);
    lines.forget_all();
    lines.sent(8);
    lines.reported(7);
    EXPECT_TRUE(lines.any());
    lines.reported(8);
    EXPECT_FALSE(lines.any());
    // A line the server reports before the call that sent it has returned.
    lines.reported(9);
    lines.sent(9);
    EXPECT_FALSE(lines.any());
    lines.sent(10);
    lines.sent(11);
    lines.reported(10);
    EXPECT_TRUE(lines.any());
}

}  // namespace
