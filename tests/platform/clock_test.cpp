// The clock tick, its rate and the tick hook.
#include <gtest/gtest.h>

#include <vector>

#include "platform/platform.h"
#include "support/headless_session.h"

namespace {

using platform::GameTime;
using platform::pit_input_hz;

// What the hook saw at each tick: the game time and the BIOS count.
struct HookCall {
    GameTime when;
    uint32_t count;
};
std::vector<HookCall> hook_calls;
void record_tick() {
    hook_calls.push_back({zv_test::now(), platform::bios_tick_count()});
}

// How many ticks fall within the next `seconds` of game time.
int ticks_within(double seconds) {
    hook_calls.clear();
    platform::set_user_tick_hook(record_tick);
    const GameTime start = zv_test::now();
    const auto end = start + static_cast<GameTime>(seconds * pit_input_hz);
    zv_test::advance_seconds(seconds);
    platform::set_user_tick_hook(nullptr);
    int count = 0;
    for (const HookCall& call : hook_calls) count += call.when > start && call.when <= end;
    return count;
}

TEST(Clock, FastTimerGivesSixtyFourTicksInOneSecond) {
    zv_test::HeadlessSession session;
    zv_test::set_timer_divisor(0, 18643);
    EXPECT_NEAR(platform::tick_rate_hz(), 64.0, 0.01);
    EXPECT_EQ(ticks_within(1.0), 64);
    EXPECT_EQ(ticks_within(20.0), 1280);
}

TEST(Clock, NormalRateIsEighteenPointTwo) {
    zv_test::HeadlessSession session;
    EXPECT_NEAR(platform::tick_rate_hz(), 18.2065, 0.0001);
    EXPECT_EQ(ticks_within(10.0), 182);
}

TEST(Clock, TicksFallOnExactMultiplesOfTheDivisor) {
    zv_test::HeadlessSession session;
    zv_test::advance_seconds(0.3);
    zv_test::set_timer_divisor(0, 18643);
    const GameTime base = zv_test::now();
    for (GameTime n = 1; n <= 200; ++n) {
        zv_test::advance_ticks(1);
        ASSERT_EQ(zv_test::now() - base, n * 18643) << n;
    }
}

TEST(Clock, RateChangeCountsFromThatMoment) {
    zv_test::HeadlessSession session;
    zv_test::advance_seconds(1.0);
    zv_test::set_timer_divisor(0, 18643);
    const GameTime fast_from = zv_test::now();
    const uint32_t count = platform::bios_tick_count_now();
    zv_test::advance_ticks(1);
    EXPECT_EQ(zv_test::now() - fast_from, 18643u);
    zv_test::set_timer_divisor(0, 0);  // 0 stands for 65536: back to 18.2 a second
    const GameTime slow_from = zv_test::now();
    zv_test::advance_ticks(1);
    EXPECT_EQ(platform::bios_tick_count_now(), count + 2);
    EXPECT_EQ(zv_test::now() - slow_from, 65536u);
}

TEST(Clock, HookRunsOncePerTickInOrder) {
    zv_test::HeadlessSession session;
    zv_test::set_timer_divisor(0, 18643);
    platform::set_bios_tick_count(100);
    hook_calls.clear();
    EXPECT_EQ(platform::set_user_tick_hook(record_tick), nullptr);
    zv_test::advance_ticks(50);
    EXPECT_EQ(platform::set_user_tick_hook(nullptr), &record_tick);
    ASSERT_EQ(hook_calls.size(), 50u);
    for (std::size_t i = 0; i < hook_calls.size(); ++i) {
        EXPECT_EQ(hook_calls[i].count, 101 + i);
        if (i > 0) {
            EXPECT_EQ(hook_calls[i].when - hook_calls[i - 1].when, 18643u);
        }
    }
}

TEST(Clock, BiosCountStartsFromTheTimeOfDay) {
    zv_test::HeadlessSession session;  // starts at 12:00:00
    // 43200 s at 18.2065 a second is 786521 ticks. Looks cost nothing until
    // one finds nothing new a second time: that one waits for one more.
    EXPECT_EQ(platform::bios_tick_count(), 786521u);
    EXPECT_EQ(platform::bios_tick_count(), 786521u);
    EXPECT_EQ(zv_test::now(), 0u);
    EXPECT_EQ(platform::bios_tick_count(), 786522u);
}

TEST(Clock, AStallDeliversOnlyAFewTicksAndKeepsTheGrid) {
    zv_test::HeadlessSession session;
    zv_test::HandClock clock;
    platform::install_backend(&clock);
    zv_test::set_timer_divisor(0, 18643);
    hook_calls.clear();
    platform::set_user_tick_hook(record_tick);
    clock.time = 1000 * 18643 + 5;  // a thousand ticks late
    platform::bios_tick_count();
    EXPECT_LE(hook_calls.size(), 8u);
    EXPECT_GE(hook_calls.size(), 1u);
    const std::size_t burst = hook_calls.size();
    platform::bios_tick_count();  // nothing new, the first time: no wait
    EXPECT_EQ(clock.time, 1000u * 18643 + 5);
    platform::bios_tick_count();  // nothing new again: waits for the next tick on the grid
    EXPECT_EQ(clock.time, 1001u * 18643);
    EXPECT_EQ(hook_calls.size(), burst + 1);
    platform::set_user_tick_hook(nullptr);
    platform::install_backend(nullptr);
}

TEST(Clock, AGameThatNeverReadsTheKeyboardIsStopped) {
    zv_test::HeadlessSession session("key a\n");
    EXPECT_EQ(session.ends_with([] { zv_test::advance_seconds(11 * 60); }), 1);
    EXPECT_EQ(session.lines("fatal").size(), 1u);
}

}  // namespace
