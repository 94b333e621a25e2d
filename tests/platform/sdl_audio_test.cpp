// The SDL sound device sleeps while the speaker is silent and a tone wakes
// it, on SDL's disk driver: it plays in real time into a file, which it
// starts afresh each time the device opens, so the file holds what the
// device played since it last woke.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sdl/sdl_clock.h"
#include "support/headless_session.h"

namespace {

using platform::SdlAudio;

// A short sleep, so that the test takes a second, not many.
constexpr uint64_t test_sleep_after_ms = 150;
// The longest the device may take to fall asleep once it may: the silence,
// and a few of the game's idle calls after it.
constexpr uint32_t fall_asleep_ms = 600;
// A tone of about 1 kHz.
constexpr uint16_t tone_divisor = 1193;
constexpr uint64_t samples_per_ms = 48;

class SdlAudioSleep : public ::testing::Test {
 protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        origin_ = SDL_GetPerformanceCounter();
        ASSERT_TRUE(audio_.open(origin_)) << SDL_GetError();
    }
    void TearDown() override {
        audio_.close();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    platform::GameTime now() const {
        return platform::counter_to_cycles(SDL_GetPerformanceCounter() - origin_);
    }
    // Lets `ms` pass as the game waits, idling now and then.
    void idle_for(uint32_t ms) {
        for (const uint32_t end = SDL_GetTicks() + ms; SDL_GetTicks() < end;) {
            audio_.idle();
            SDL_Delay(5);
        }
    }
    bool falls_asleep() {
        for (const uint32_t end = SDL_GetTicks() + fall_asleep_ms; SDL_GetTicks() < end;) {
            audio_.idle();
            if (!audio_.awake()) return true;
            SDL_Delay(5);
        }
        return false;
    }
    std::vector<int16_t> played() const {
        const std::string bytes = zv_test::read_file(output_);
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(samples.size() * 2),
                  reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    zv_test::TempDirectory directory_;
    std::string output_ = directory_.file("sound.raw");
    SdlAudio audio_{test_sleep_after_ms};
    uint64_t origin_ = 0;
};

TEST_F(SdlAudioSleep, SilenceSleepsAToneWakesAndStartsOnTime) {
    EXPECT_TRUE(audio_.awake());
    ASSERT_TRUE(falls_asleep());
    // Speaker writes that make no sound leave it asleep.
    audio_.change(now(), tone_divisor, false);
    idle_for(50);
    EXPECT_FALSE(audio_.awake());

    audio_.change(now(), tone_divisor, true);
    EXPECT_TRUE(audio_.awake());
    idle_for(100);
    audio_.change(now(), tone_divisor, false);
    ASSERT_TRUE(falls_asleep());

    // Since it woke: silence, then the tone from within 35 ms of the
    // asking (the render delay of 27 ms, and the opening), lasting about
    // 100 ms, then silence.
    const std::vector<int16_t> samples = played();
    const auto first =
        std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
    ASSERT_NE(first, samples.end()) << "the tone was never played";
    EXPECT_LT(static_cast<uint64_t>(first - samples.begin()), 35 * samples_per_ms);
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](int16_t s) { return s != 0; });
    const auto sounding = static_cast<uint64_t>(samples.rend() - last - (first - samples.begin()));
    EXPECT_GT(sounding, 80 * samples_per_ms);
    EXPECT_EQ(*samples.rbegin(), 0);
}

TEST_F(SdlAudioSleep, ATuneWithShortRestsKeepsItAwake) {
    for (int note = 0; note < 8; ++note) {
        audio_.change(now(), static_cast<uint16_t>(tone_divisor + 100 * note), true);
        idle_for(40);
        audio_.change(now(), tone_divisor, false);
        idle_for(test_sleep_after_ms / 2);
        EXPECT_TRUE(audio_.awake()) << "asleep in the rest after note " << note;
    }
}

}  // namespace
