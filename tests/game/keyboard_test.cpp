// Keys, the look-ahead, F9 and END at a key wait, the quit box, and the
// clock-tick waits.
#include "game/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game_session.h"
#include "graphics/video.h"
#include "platform/platform.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

namespace {

using KeyboardTest = GameSession;

// The screen memory as it stands.
std::vector<uint8_t> screen_copy() {
    const uint8_t* memory = platform::cga_memory();
    return std::vector<uint8_t>(memory, memory + platform::cga_memory_bytes);
}

// A pattern in all four colours over the whole screen, so that a restored
// rectangle that is off by a pixel shows.
void draw_pattern() {
    for (int y = 0; y < platform::screen_height_px; ++y)
        for (int x = 0; x < platform::screen_width_px; ++x) plot_pixel(x, y, (x / 3 + y) % 4);
}

TEST_F(KeyboardTest, GetKeyGivesCharactersF9AndZeroForOtherExtendedKeys) {
    start("key x\nkey ENTER\nkey F9\nkey UP\nkey LEFT\nkey F1\nkey HOME\nkey A\n");
    const std::vector<int> expected = {'x', 13, key_f9, 0, 0, 0, 0, 'A'};
    std::vector<int> got;
    for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(get_key());
    EXPECT_EQ(got, expected);
}

TEST_F(KeyboardTest, TheLookAheadNeverLosesAKey) {
    start("key a\nkey F9\nkey b\n");
    while (!key_pressed()) {
    }
    EXPECT_EQ(key_pressed(), 1);  // asking again keeps the same key
    EXPECT_EQ(read_key(), 'a');
    while (!key_pressed()) {
    }
    EXPECT_EQ(get_key(), key_f9);  // a 0 taken into the look-ahead still brings its scan code
    EXPECT_EQ(read_key(), 'b');
}

TEST_F(KeyboardTest, DiscardingEmptiesTheLookAheadAndTheBuffer) {
    start("");
    platform::push_key('p', 0x19);
    platform::push_key('q', 0x10);
    platform::push_key(0, 0x43);
    EXPECT_EQ(key_pressed(), 1);
    discard_keys();
    EXPECT_EQ(key_pressed(), 0);
}

TEST_F(KeyboardTest, EndThenAnotherKeyRestoresTheScreenAndSwallowsTheKey) {
    start("key END\nkey x\nkey y\n");
    draw_pattern();
    const std::vector<uint8_t> before = screen_copy();
    sound_install();
    play_tune(tune_theme, tune_theme_tempo);
    EXPECT_EQ(get_key(), 0);
    EXPECT_EQ(screen_copy(), before);
    EXPECT_EQ(tune_state, tune_playing);  // unmuted again, sound being on
    EXPECT_EQ(get_key(), 'y');
    const std::vector<std::string> box = {"text lib0 0 96 85 To exit hit END.",
                                          "text lib0 0 93 115 To continue game",
                                          "text lib0 0 87 125 hit any other key."};
    EXPECT_EQ(session->lines("text"), box);
}

TEST_F(KeyboardTest, TheQuitBoxCoversItsRectangleInColourThree) {
    start("key END\nkey x\n");
    sound_install();
    // Look at the screen while the box is up, from the tick hook.
    static bool seen = false;
    static int inside = -1, outside = -1, text_pixel = -1;
    seen = false;
    platform::set_user_tick_hook([] {
        sound_tick();
        if (seen || tune_state != tune_muted) return;
        seen = true;
        inside = zv_test::pixel(55 + 210, 65 + 70);
        outside = zv_test::pixel(55 + 211, 65 + 71);
        text_pixel = zv_test::pixel(55 + 41, 65 + 20);  // the "T" of "To exit"
    });
    EXPECT_EQ(get_key(), 0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(inside, 3);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(text_pixel, 0);
}

TEST_F(KeyboardTest, EndThenF9ContinuesAndF9DoesNothingMore) {
    start("key END\nkey F9\nkey z\n");
    sound_install();
    play_tune(tune_theme, tune_theme_tempo);
    EXPECT_EQ(get_key(), 0);
    EXPECT_EQ(sound_on, 1);
    EXPECT_EQ(tune_state, tune_playing);
    EXPECT_EQ(get_key(), 'z');
}

TEST_F(KeyboardTest, TheQuitBoxLeavesASilencedTuneSilent) {
    start("key END\nkey x\n");
    sound_install();
    play_tune(tune_theme, tune_theme_tempo);
    toggle_sound();
    EXPECT_EQ(get_key(), 0);
    EXPECT_EQ(tune_state, tune_muted);
}

TEST_F(KeyboardTest, EndTwiceShowsTheFarewellAndEndsInOrder) {
    start("key END\nkey END\n");
    sound_install();
    EXPECT_EQ(session->ends_with([] { get_key(); }), 0);
    EXPECT_FALSE(sound_installed);
    EXPECT_EQ(current_video_mode, 3);
    const std::vector<std::string> modes = session->lines("mode");
    ASSERT_GE(modes.size(), 3u);
    EXPECT_EQ(modes[modes.size() - 2], "mode 4 0 16");  // the farewell page
    EXPECT_EQ(modes.back(), "mode 3 0 0");
    EXPECT_NE(session->log().find("THANK YOU FOR PLAYING"), std::string::npos);
}

TEST_F(KeyboardTest, ToggleSoundMutesAndUnmutesTheTuneInProgress) {
    start("");
    sound_install();
    play_tune(tune_theme, tune_theme_tempo);
    toggle_sound();
    EXPECT_EQ(sound_on, 0);
    EXPECT_EQ(tune_state, tune_muted);
    toggle_sound();
    EXPECT_EQ(sound_on, 1);
    EXPECT_EQ(tune_state, tune_playing);
}

// A voice that reads until a given game time.
class VoiceReadingUntil final : public platform::VoiceOutput {
 public:
    explicit VoiceReadingUntil(double seconds) : until_(seconds) {}
    void speak(const std::string&) override {}
    void hush() override {}
    bool reading() override { return zv_test::seconds_now() < until_; }
    void set_audible(bool) override {}

 private:
    double until_;
};

// While the host reads, F9 and END are taken the moment they are pressed,
// also between two of the clock's ticks; F9 leaves the wait as long as it
// was (END's box waits for the player's answer).
TEST_F(KeyboardTest, F9AndEndWhileTheHostReadsAreTakenAtOnce) {
    struct Case {
        const char* script;
        const char* taken;  // the log line the key brings at once, or none
    };
    const Case cases[] = {
        {"wait 2\n", nullptr},
        {"at 0.5203 key F9\nwait 2\n", "0.520 key 0x00 F9"},
        {"at 0.5203 key END\nkey x\nwait 2\n", "0.520 text lib0 0 96 85 To exit hit END."},
    };
    double unpressed_end = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        start(c.script);
        sound_install();
        VoiceReadingUntil voice(1.0);
        platform::install_voice(&voice);
        EXPECT_EQ(session->ends_with(wait_while_host_reads), -1);
        platform::install_voice(nullptr);
        if (c.taken == nullptr) {
            unpressed_end = zv_test::seconds_now();
            continue;
        }
        EXPECT_NE(session->log().find(c.taken), std::string::npos) << session->log();
        if (std::string(c.script).find("F9") != std::string::npos) {
            EXPECT_EQ(sound_on, 0);
            EXPECT_DOUBLE_EQ(zv_test::seconds_now(), unpressed_end);
        }
    }
}

TEST_F(KeyboardTest, DelayUnitsCountsFourTicksAUnit) {
    start("");
    sound_install();
    struct Case {
        int units;
        double seconds;
    };
    const Case cases[] = {{16, 1.0}, {1, 0.0625}, {45, 2.8125}, {0, 0.0}, {-5, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const double start_s = zv_test::seconds_now();
        delay_units(c.units);
        EXPECT_NEAR(zv_test::seconds_now() - start_s, c.seconds, 0.0001);
    }
}

// On a host whose clock runs on while the game computes, a tick may fall due
// before the wait begins; the wait counts from that tick, as it would once
// the clock interrupt had counted it, so it still lasts 4n - 1 to 4n ticks.
TEST_F(KeyboardTest, DelayUnitsCountsFromATickThatFellDueBeforeTheWait) {
    start("");
    zv_test::HandClock clock;
    platform::install_backend(&clock);
    sound_install();
    constexpr platform::GameTime tick = 18643;
    struct Case {
        platform::GameTime since_last_tick;  // when the wait begins
        platform::GameTime lasts;            // how long one unit then lasts
    };
    const Case cases[] = {
        {0, 4 * tick}, {tick + tick / 2, 4 * tick - tick / 2}, {2 * tick - 1, 3 * tick + 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since_last_tick);
        clock.time += c.since_last_tick;
        const platform::GameTime start_time = clock.time;
        delay_units(1);
        EXPECT_EQ(clock.time - start_time, c.lasts);
    }
    platform::install_backend(nullptr);
}

TEST_F(KeyboardTest, DelayUnitsRunsOnTheNormalClockBeforeInstallation) {
    start("");
    const double start_s = zv_test::seconds_now();
    delay_units(9);  // 36 ticks of 65536 / 1193182 second
    EXPECT_NEAR(zv_test::seconds_now() - start_s, 36 * 65536.0 / 1193182.0, 0.0001);
}

TEST_F(KeyboardTest, ClockTicksIsTheLowWordOfTheTickCount) {
    start("");
    platform::set_bios_tick_count(0x2FFFF);
    EXPECT_EQ(clock_ticks(), 0xFFFF);
    // Nothing new twice: the second read waits for the next tick, 0x30000.
    EXPECT_EQ(clock_ticks(), 0xFFFF);
    EXPECT_EQ(clock_ticks(), 0);
    EXPECT_EQ(clock_ticks(), 0);
    EXPECT_EQ(clock_ticks(), 1);
}

}  // namespace
