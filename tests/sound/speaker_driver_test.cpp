// The tune player: entry lengths in ticks, repeats, ends, mute and unmute,
// installation and removal with the time-of-day correction.
#include "sound/speaker_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "sound/tunes.h"
#include "support/headless_session.h"

namespace {

using platform::GameTime;

// Timer cycles of one tick of the fast clock.
constexpr GameTime tick_cycles = 18643;

// A tone or silence and how many ticks it lasted; divisor 0 is silence.
struct Sound {
    uint16_t divisor;
    GameTime ticks;
    // EXPECT_EQ on a Sound, or on a vector of them, needs this comparison; both the divisor and
    // the length must match.
    bool operator==(const Sound&) const = default;
};

// GoogleTest finds this overload through the type's namespace and uses it in failure messages,
// which would otherwise show raw bytes.
void PrintTo(const Sound& sound, std::ostream* out) {
    *out << "{" << sound.divisor << ", " << sound.ticks << " ticks}";
}

class SpeakerDriver : public ::testing::Test {
 protected:
    // The session member is built before this body runs, so the driver is installed into a live
    // headless session. The reset comes first because the driver's state lies outside the fixture
    // and could carry over from an earlier test.
    SpeakerDriver() {
        reset_sound_driver();
        sound_install();
    }
    // This body runs before the session member is destroyed, so the driver is taken out while its
    // session still exists.
    ~SpeakerDriver() override {
        sound_remove();
        reset_sound_driver();
    }

    // Plays `tune` and lets `ticks` ticks pass.
    void play_for(const TuneEntry* tune, int tempo, int ticks) {
        play_tune(tune, tempo);
        // Taken after play_tune, so a speaker change made by that call itself counts as before the
        // start and sounds() skips it.
        played_at = zv_test::now();
        zv_test::advance_ticks(static_cast<uint32_t>(ticks));
    }

    // What the speaker did from the first tick after play_for's start until
    // now, as tones and silences in ticks.
    std::vector<Sound> sounds() const {
        std::vector<Sound> found;
        GameTime from = 0;
        uint16_t divisor = 0;
        bool started = false;
        for (const platform::SpeakerChange& change : session.speaker()) {
            if (change.when <= played_at) continue;
            // A change closes the sound before it; the first change after played_at has none to
            // close and just opens an interval. The division drops any part of a tick.
            if (started) found.push_back({divisor, (change.when - from) / tick_cycles});
            started = true;
            from = change.when;
            divisor = change.sounding ? change.divisor : 0;
        }
        // The last sound is still open and is measured up to now. One that began at this very
        // moment is left out, as it would be listed with 0 ticks.
        if (started && zv_test::now() > from)
            found.push_back({divisor, (zv_test::now() - from) / tick_cycles});
        return found;
    }

    // Bit 0 of port 0x61 gates timer channel 2 and bit 1 passes its output to the speaker, so a
    // tone needs both set.
    bool speaker_sounding() const { return (platform::port_in(0x61) & 3) == 3; }

    zv_test::HeadlessSession session;
    GameTime played_at = 0;
};

TEST_F(SpeakerDriver, AnEntryLastsItsDurationPlusOneUnits) {
    struct Case {
        int tempo;
        uint16_t duration;
        GameTime ticks;
    };
    // The expected counts fit (duration + 1) * 64 / tempo, rounded to the nearest tick and at
    // least 1. Tempo 23 with duration 7 gives 512 / 23 = 22.3, so 22; tempo 128 with duration 8
    // gives 4.5, so 5.
    const Case cases[] = {
        {64, 1, 2},
        {64, 16, 17},
        {255, 1, 1},
        {23, 7, 22},
        {180, 2, 1},
        {128, 8, 5},
        // (255 + 1) mod 256 is 0 units: a computed count of 0 still lasts a tick.
        {64, 255, 1},
    };
    uint16_t divisor = 1000;  // a new tone each case, so its start is a change
    for (const Case& c : cases) {
        SCOPED_TRACE("tempo " + std::to_string(c.tempo) + " duration " +
                     std::to_string(c.duration));
        const TuneEntry tune[] = {{++divisor, c.duration}, {0, tune_end_mark}};
        // 40 ticks outlast the longest case, 22 ticks plus the one that starts the note, so each
        // tune has ended when its state is checked.
        play_for(tune, c.tempo, 40);
        EXPECT_EQ(tune_state, tune_idle);
        const std::vector<Sound> heard = sounds();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), (Sound{divisor, c.ticks}));
    }
}

TEST_F(SpeakerDriver, TonesAndRestsReachTheSpeakerInOrder) {
    play_for(tune_wrong, tune_wrong_tempo, 60);
    // The last silence is what remains of the 60 ticks: 1 passes before the first note starts and
    // 17 + 3 + 17 = 37 are the tune, which leaves 22.
    const std::vector<Sound> expected = {{24000, 17}, {0, 3}, {24000, 17}, {0, 60 - 1 - 37}};
    EXPECT_EQ(sounds(), expected);
    EXPECT_EQ(tune_state, tune_idle);
}

TEST_F(SpeakerDriver, ARepeatingTuneGoesBackToItsFirstEntryWithoutAGap) {
    const TuneEntry tune[] = {{1000, 1}, {2000, 1}, {0, tune_repeat_mark}};
    // One tick starts the tune and 8 cover two rounds of 2 + 2 ticks. The third round starts on
    // the ninth tick, has lasted no time yet and so is missing from the list.
    play_for(tune, 64, 1 + 8);
    const std::vector<Sound> expected = {{1000, 2}, {2000, 2}, {1000, 2}, {2000, 2}};
    EXPECT_EQ(sounds(), expected);
    EXPECT_EQ(tune_state, tune_playing);
}

TEST_F(SpeakerDriver, ATuneThatStartsWithItsEndStopsAtTheFirstTick) {
    const TuneEntry tune[] = {{1000, tune_end_mark}};
    play_tune(tune, 64);
    // The end mark is acted on by the tick, not by play_tune, so the state is still playing here.
    // The 1000 beside the mark must not be left sounding.
    EXPECT_EQ(tune_state, tune_playing);
    zv_test::advance_ticks(1);
    EXPECT_EQ(tune_state, tune_idle);
    EXPECT_FALSE(speaker_sounding());
}

TEST_F(SpeakerDriver, MutingHoldsTheNoteAndTheTicksItHasLeft) {
    const TuneEntry tune[] = {{1000, 9}, {2000, 1}, {0, tune_end_mark}};
    play_for(tune, 64, 4);  // the first tick starts the note: 3 of its 10 ticks played
    sound_mute();
    EXPECT_FALSE(speaker_sounding());
    // Far more than the 7 ticks the note has left, so a countdown that went on during the mute
    // would show up as a finished note.
    zv_test::advance_ticks(50);
    EXPECT_EQ(tune_state, tune_muted);
    sound_unmute();
    EXPECT_TRUE(speaker_sounding());
    const GameTime unmuted = zv_test::now();
    while (tune_state != tune_idle) zv_test::advance_ticks(1);
    const std::vector<Sound> heard = sounds();
    // The note sounds 3 ticks, falls silent, then sounds 7 more before the next.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard[0], (Sound{1000, 3}));
    EXPECT_EQ(heard[1].divisor, 0);
    EXPECT_EQ(heard[2], (Sound{1000, 7}));
    EXPECT_EQ(heard[3], (Sound{2000, 2}));
    EXPECT_EQ((zv_test::now() - unmuted) / tick_cycles, 7u + 2u);
}

TEST_F(SpeakerDriver, UnmuteActsOnlyOnAMutedTune) {
    sound_unmute();
    EXPECT_EQ(tune_state, tune_idle);
    EXPECT_FALSE(speaker_sounding());

    const TuneEntry tune[] = {{1000, 100}, {0, tune_end_mark}};
    play_for(tune, 64, 2);
    // Unmuting a playing tune must not touch the speaker at all: even writing the same tone again
    // would add to this count.
    const std::size_t changes = session.speaker().size();
    sound_unmute();
    EXPECT_EQ(tune_state, tune_playing);
    EXPECT_EQ(session.speaker().size(), changes);
}

TEST_F(SpeakerDriver, PlayingWhileMutedStartsTheNewTuneAudibly) {
    const TuneEntry tune[] = {{1000, 100}, {0, tune_end_mark}};
    play_for(tune, 64, 2);
    sound_mute();
    const TuneEntry other[] = {{3000, 4}, {0, tune_end_mark}};
    play_for(other, 64, 2);
    EXPECT_EQ(tune_state, tune_playing);
    EXPECT_TRUE(speaker_sounding());
    ASSERT_FALSE(sounds().empty());
    // play_for moved played_at to the new tune's start, so the muted tune's sounds are not in this
    // list.
    EXPECT_EQ(sounds().front().divisor, 3000);
}

TEST_F(SpeakerDriver, StopSilencesAndIdles) {
    play_for(tune_theme, tune_theme_tempo, 10);
    stop_tune();
    EXPECT_EQ(tune_state, tune_idle);
    EXPECT_FALSE(speaker_sounding());
    zv_test::advance_ticks(30);
    EXPECT_FALSE(speaker_sounding());
}

TEST_F(SpeakerDriver, SixtyFourTicksAddSixtyFourInEveryTuneState) {
    const TuneEntry tune[] = {{1000, 3}, {0, tune_repeat_mark}};
    // The order idle, playing, muted matters, as each pass builds on the one before: sound_mute
    // needs the tune started in the playing pass. That tune repeats, because its single 4-tick
    // note would otherwise be over long before the 64 ticks are.
    for (int state = tune_idle; state <= tune_muted; ++state) {
        SCOPED_TRACE("state " + std::to_string(state));
        if (state == tune_playing) play_tune(tune, 64);
        if (state == tune_muted) sound_mute();
        reset_tick_count();
        zv_test::advance_ticks(64);
        EXPECT_EQ(tick_count(), 64);
    }
}

TEST_F(SpeakerDriver, TheClockRunsAtSixtyFourTicksASecond) {
    EXPECT_NEAR(platform::tick_rate_hz(), 64.0, 0.01);
    reset_tick_count();
    const double start = zv_test::seconds_now();
    // The body is empty, so the loop ends only if time moves on while tick_count is polled. 640
    // ticks of 18643 cycles at the PC timer's 1193182 Hz take 9.99975 s, within the tolerance
    // below.
    while (tick_count() < 640) {
    }
    EXPECT_NEAR(zv_test::seconds_now() - start, 10.0, 0.001);
}

TEST_F(SpeakerDriver, TheTickCounterWrapsAt65536) {
    reset_tick_count();
    // Direct calls bring the counter to 65535, the top of 16 bits; the last tick then comes
    // through the clock.
    for (int i = 0; i < 65535; ++i) sound_tick();
    zv_test::advance_ticks(1);  // the 65536th
    EXPECT_EQ(tick_count(), 0);
}

TEST_F(SpeakerDriver, PlayTuneLogsTheTunesName) {
    TuneEntry sweep[wrong_sweep_entries];
    // The sweep is built in a local array, so its name in the log cannot come from the address of
    // a fixed table. A tune the driver does not know is logged as unnamed.
    build_wrong_sweep(sweep);
    play_tune(tune_theme, tune_theme_tempo);
    play_tune(sweep, sweep_tempo);
    const TuneEntry own[] = {{1000, 1}, {0, tune_end_mark}};
    play_tune(own, 64);
    const std::vector<std::string> expected = {"tune theme 23", "tune wrong_sweep 255",
                                               "tune unnamed 64"};
    EXPECT_EQ(session.lines("tune"), expected);
}

TEST_F(SpeakerDriver, InstallingTwiceInstallsOnce) {
    // The fixture has already installed the driver; it must come out so that the test's own hook
    // is the one in place before the first install.
    sound_remove();
    // Static because the hook is a lambda without captures, which cannot reach a local variable.
    static int foreign_ticks = 0;
    platform::set_user_tick_hook([] { ++foreign_ticks; });
    sound_install();
    // If this second call saved the current hook again, it would save the driver's own, and
    // sound_remove would put that back instead of the test's.
    sound_install();
    sound_remove();
    foreign_ticks = 0;
    zv_test::advance_ticks(3);
    EXPECT_EQ(foreign_ticks, 3);  // the hook from before the first install is back
    platform::set_user_tick_hook(nullptr);
    sound_install();
}

TEST_F(SpeakerDriver, RemovingPutsTheNormalClockBackAndSilences) {
    play_for(tune_theme, tune_theme_tempo, 10);
    sound_remove();
    EXPECT_FALSE(sound_installed);
    EXPECT_FALSE(speaker_sounding());
    // The PC's default rate, 1193182 / 65536.
    EXPECT_NEAR(platform::tick_rate_hz(), 18.2065, 0.0001);
    // Without an installed driver play_tune refuses with -1 and logs nothing.
    EXPECT_EQ(play_tune(tune_select, tune_select_tempo), -1);
    EXPECT_EQ(session.lines("tune").size(), 1u);  // only the theme was started
    const std::size_t changes = session.speaker().size();
    sound_remove();  // not installed: nothing happens
    EXPECT_EQ(session.speaker().size(), changes);
}

TEST(SpeakerDriverClock, RemovalSetsTheTimeOfDayToStartPlusTheRoundedSeconds) {
    struct Case {
        platform::TimeOfDay start;
        uint32_t ticks;
        platform::TimeOfDay expected;
    };
    // Seconds are ticks / 64 with halves rounded up: 31 ticks (0.48 s) add nothing and 32 (0.5 s)
    // add one. The last two cases carry into the hour and past midnight.
    const Case cases[] = {
        {{12, 0, 0, 0}, 31, {12, 0, 0, 0}},           {{12, 0, 0, 0}, 32, {12, 0, 1, 0}},
        {{12, 0, 0, 0}, 64 + 31, {12, 0, 1, 0}},      {{12, 0, 0, 0}, 64 + 32, {12, 0, 2, 0}},
        {{10, 20, 30, 75}, 64 * 10, {10, 20, 40, 0}},  // hundredths are dropped
        {{12, 59, 30, 0}, 64 * 30, {13, 0, 0, 0}},    {{23, 59, 59, 0}, 64, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticks) + " ticks");
        zv_test::HeadlessSession session;
        reset_sound_driver();
        // The time must be set before sound_install, since the expected result is the time at
        // installation plus the seconds played.
        platform::dos_set_time(c.start);
        sound_install();
        zv_test::advance_ticks(c.ticks);
        sound_remove();
        const platform::TimeOfDay now = platform::dos_get_time();
        EXPECT_EQ(now.hours, c.expected.hours);
        EXPECT_EQ(now.minutes, c.expected.minutes);
        EXPECT_EQ(now.seconds, c.expected.seconds);
        EXPECT_EQ(now.hundredths, c.expected.hundredths);
        reset_sound_driver();
    }
}

}  // namespace
