// The speaker: port writes become time-stamped changes, and the renderer
// turns them into a clean square wave at 1,193,182 / divisor Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/speaker_renderer.h"
#include "support/headless_session.h"

namespace {

using platform::GameTime;
using platform::pit_input_hz;
using platform::SpeakerChange;
using platform::SpeakerRenderer;

// Renders `seconds` of sound after the given changes.
std::vector<int16_t> render(SpeakerRenderer& renderer, double seconds) {
    // The count is cut to a whole number of samples, so 1.0 second gives 48,000 and 0.1 gives
    // 4,800.
    std::vector<int16_t> samples(
        static_cast<std::size_t>(seconds * SpeakerRenderer::sample_rate_hz));
    renderer.render(samples.data(), samples.size());
    return samples;
}

// The frequency of a tone from its rising zero crossings, measured between
// the first and the last one for precision.
double frequency_of(const std::vector<int16_t>& samples, std::size_t from, std::size_t to) {
    // A crossing never lies before sample 0, so a negative value can stand for "none found yet".
    double first = -1;
    double last = -1;
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        // One sample must be below zero and the next not, so the divisor in the interpolation
        // below is always positive.
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            // A straight line between the two samples places the crossing: from -300 to 100 it
            // lies 300 / 400 = 0.75 of a sample after the first.
            const double at = static_cast<double>(i - 1) +
                              static_cast<double>(-samples[i - 1]) / (samples[i] - samples[i - 1]);
            if (first < 0) first = at;
            last = at;
            ++crossings;
        }
    }
    // A single crossing spans no period, and `last - first` would be zero.
    if (crossings < 2) return 0.0;
    // N crossings enclose N - 1 periods: 11 crossings over 480 samples are 10 * 48000 / 480 = 1000
    // Hz.
    return (crossings - 1) * SpeakerRenderer::sample_rate_hz / (last - first);
}

// The largest distance from zero in samples `from` up to but not including `to`; an empty range
// gives 0. Each sample is widened to int first, so that -32768 has an absolute value.
int peak_of(const std::vector<int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

TEST(SpeakerPorts, GateAndDivisorBecomeChanges) {
    zv_test::HeadlessSession session;
    zv_test::set_timer_divisor(2, 1140);
    EXPECT_TRUE(session.speaker().empty());  // silent until both gate bits are set
    platform::port_out(0x61, 0x01);
    EXPECT_TRUE(session.speaker().empty());
    // No game time has passed yet, so the first change expected below carries time 0 and the
    // divisor set while the gate was closed.
    platform::port_out(0x61, 0x03);
    zv_test::advance_seconds(0.5);
    const GameTime changed = zv_test::now();
    zv_test::set_timer_divisor(2, 1016);
    platform::port_out(0x42, 0xE8);  // half a divisor changes nothing yet
    // The whole list is compared, so an extra entry for the half-written divisor would fail here.
    const std::vector<SpeakerChange> expected = {{0, 1140, true}, {changed, 1016, true}};
    EXPECT_EQ(session.speaker(), expected);
    // Closing the gate adds a change that keeps the last whole divisor, 1016, and only turns the
    // sound off.
    platform::port_out(0x61, 0x00);
    EXPECT_EQ(session.speaker().back(), (SpeakerChange{changed, 1016, false}));
    EXPECT_EQ(platform::port_in(0x61), 0x00);
}

TEST(SpeakerPorts, ChangesFromTheTickHookCarryTheTickTime) {
    // Static, because the hook is a lambda without captures and can reach no ordinary local. It
    // outlives the test, hence the clear for a repeated run in the same process.
    static std::vector<GameTime> tick_times;
    tick_times.clear();
    zv_test::HeadlessSession session;
    platform::port_out(0x61, 0x03);
    platform::set_user_tick_hook([] {
        tick_times.push_back(zv_test::now());
        // The time is stored before the divisor is set, so the first tick sets 1001 and the fifth
        // 1005.
        zv_test::set_timer_divisor(2, static_cast<uint16_t>(1000 + tick_times.size()));
    });
    zv_test::advance_ticks(5);
    platform::set_user_tick_hook(nullptr);
    // One change for the opened gate and one for each of the five ticks. The loop indexes up to
    // entry 5, so a wrong count must stop the test here.
    ASSERT_EQ(session.speaker().size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(session.speaker()[i + 1].when, tick_times[i]);
        EXPECT_EQ(session.speaker()[i + 1].divisor, 1001 + i);
    }
}

class ToneFrequency : public testing::TestWithParam<uint16_t> {};

TEST_P(ToneFrequency, IsTheTimerInputOverTheDivisor) {
    const uint16_t divisor = GetParam();
    SpeakerRenderer renderer;
    renderer.change(0, divisor, true);
    const std::vector<int16_t> samples = render(renderer, 1.0);
    // For divisor 1140 this is 1193182 / 1140, about 1046.7 Hz, with a tolerance of about 1 Hz.
    const double expected = static_cast<double>(pit_input_hz) / divisor;
    // The first 4,800 samples, a tenth of a second, are left out so that the start of the tone
    // does not count. The lowest tone, about 49.7 Hz, still has some 44 periods in the rest.
    EXPECT_NEAR(frequency_of(samples, 4800, samples.size()), expected, expected * 0.001);
}

// Tones of the game's tunes, from the buzz of a wrong answer to the beeps.
INSTANTIATE_TEST_SUITE_P(Divisors, ToneFrequency,
                         testing::Values(24000, 6900, 4500, 1810, 1140, 1016, 1000, 700, 81));

TEST(SpeakerSound, PeaksNearMinusTwelveDecibelsAndRestsAtZero) {
    SpeakerRenderer renderer;
    const GameTime off_at = pit_input_hz / 2;
    renderer.change(0, 1140, true);
    renderer.change(off_at, 1140, false);
    const std::vector<int16_t> samples = render(renderer, 1.0);
    const int peak = peak_of(samples, 0, samples.size() / 2);
    // The limits of -13.5 and -10.5 dB allow peaks from about 6,900 to 9,800.
    EXPECT_NEAR(20 * std::log10(peak / 32767.0), -12.0, 1.5);
    // The sound stops at sample 24,000 and the check starts at 36,000, which leaves the output a
    // quarter of a second to settle to rest.
    EXPECT_LT(peak_of(samples, samples.size() * 3 / 4, samples.size()), 100);
}

TEST(SpeakerSound, NoteChangesKeepTheWaveWhole) {
    // A note change lands at the end of a half-wave, never in the middle, so
    // no sample jumps further than the tone's own edges do.
    SpeakerRenderer renderer;
    renderer.change(0, 1140, true);
    for (int n = 1; n < 40; ++n) {
        // The changes come about 1/64 second apart. The first, at cycle 19,420, is 40 cycles past
        // a multiple of 570, the half-wave of divisor 1140, so it asks for the new note inside a
        // half-wave.
        renderer.change(static_cast<GameTime>(n) * 18643 + 777, n % 2 != 0 ? 1016 : 1140, true);
    }
    const std::vector<int16_t> samples = render(renderer, 0.6);
    int largest_step = 0;
    for (std::size_t i = 100; i < samples.size(); ++i) {
        largest_step = std::max(largest_step, std::abs(samples[i] - samples[i - 1]));
    }
    const int edge = 2 * 8192;  // a full edge of the -12 dBFS wave
    // A tenth above the full edge of 16,384 is allowed, so a step may reach 18,022.
    EXPECT_LE(largest_step, edge * 11 / 10);
}

TEST(SpeakerSound, TonesTooHighToHearAreSilent) {
    SpeakerRenderer renderer;
    // Divisor 20 would be about 59,659 Hz, far above the 24,000 Hz that 48,000 samples a second
    // can carry. The result must be exact silence, not a false lower tone.
    renderer.change(0, 20, true);
    const std::vector<int16_t> samples = render(renderer, 0.1);
    EXPECT_EQ(peak_of(samples, 0, samples.size()), 0);
}

TEST(SpeakerSound, SampleCountsFollowGameTimeExactly) {
    EXPECT_EQ(SpeakerRenderer::samples_before(0), 0u);
    EXPECT_EQ(SpeakerRenderer::samples_before(pit_input_hz), 48000u);
    // An hour is 4,295,455,200 cycles, just more than 32 bits hold, so this fails if the count is
    // worked out in 32 bits.
    EXPECT_EQ(SpeakerRenderer::samples_before(GameTime{pit_input_hz} * 3600), 48000u * 3600);
    // A part of a sample counts as a whole one: sample 0 falls at time 0, which is before cycle 1.
    EXPECT_EQ(SpeakerRenderer::samples_before(1), 1u);
}

TEST(SpeakerWav, HoldsTheToneOnGameTime) {
    zv_test::TempDirectory directory;
    zv_test::SessionOptions options;
    options.wav_path = directory.file("sound.wav");
    // Declared outside the block, since it is needed after the session is gone; the file is read
    // only once the session has ended.
    GameTime end = 0;
    {
        zv_test::HeadlessSession session(options);
        zv_test::set_timer_divisor(2, 1140);
        platform::port_out(0x61, 0x03);
        zv_test::advance_seconds(1.0);
        platform::port_out(0x61, 0x00);
        zv_test::advance_seconds(0.5);
        end = zv_test::now();
        EXPECT_EQ(session.ends_with([] { platform::program_exit(); }), 0);
    }
    const std::string wav = zv_test::read_file(options.wav_path);
    // The samples start after a header of 44 bytes. Without this check a shorter file would make
    // the unsigned subtraction below wrap to a huge size.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    std::vector<int16_t> samples((wav.size() - 44) / 2);
    std::memcpy(samples.data(), wav.data() + 44, samples.size() * 2);
    EXPECT_EQ(samples.size(), SpeakerRenderer::samples_before(end));
    EXPECT_NEAR(frequency_of(samples, 0, 48000), 1193182.0 / 1140, 1.0);
    // Sample 60,000 lies a quarter of a second after the tone was switched off.
    EXPECT_LT(peak_of(samples, 60000, samples.size()), 100);
}

}  // namespace
