// The keyboard buffer, the console read, key names, and the time of day.
#include <gtest/gtest.h>

#include <string>

#include "platform/key_names.h"
#include "platform/platform.h"
#include "support/headless_session.h"

namespace {

TEST(KeyBuffer, HoldsFifteenKeysAndDropsTheRest) {
    zv_test::HeadlessSession session;
    for (int i = 0; i < 20; ++i) platform::push_key(static_cast<uint8_t>('a' + i), 0x1E);
    EXPECT_TRUE(platform::key_buffer_full());
    std::string got;
    for (int c; (c = platform::dos_direct_console_input()) >= 0;) got += static_cast<char>(c);
    EXPECT_EQ(got, "abcdefghijklmno");
    EXPECT_FALSE(platform::key_buffer_full());
    EXPECT_EQ(session.lines("key").size(), 15u);
}

// A look that finds nothing costs no game time; looking again with nothing
// new since waits for the next tick or input. The keyboard and the clock
// are looked at apart: a look at one says nothing of the other.
TEST(KeyBuffer, AnEmptyPollCostsNothingAndTheNextEmptyOneWaitsForATick) {
    zv_test::HeadlessSession session;
    const platform::GameTime start = zv_test::now();
    const auto ticks_passed = [&] { return (zv_test::now() - start) / 65536; };
    EXPECT_EQ(platform::dos_direct_console_input(), -1);
    const uint32_t count = platform::bios_tick_count();
    EXPECT_EQ(ticks_passed(), 0u);
    EXPECT_EQ(platform::dos_direct_console_input(), -1);
    EXPECT_EQ(ticks_passed(), 1u);
    // The tick is news to the clock: its new count, then one look more, free.
    EXPECT_EQ(platform::bios_tick_count(), count + 1);
    EXPECT_EQ(platform::bios_tick_count(), count + 1);
    EXPECT_EQ(ticks_passed(), 1u);
    // A key is news too, and a poll that finds one never waits.
    platform::push_key('x', 0x2D);
    EXPECT_EQ(platform::dos_direct_console_input(), 'x');
    EXPECT_EQ(platform::dos_direct_console_input(), -1);
    EXPECT_EQ(ticks_passed(), 1u);
    EXPECT_EQ(platform::dos_direct_console_input(), -1);
    EXPECT_EQ(ticks_passed(), 2u);
}

TEST(KeyBuffer, ExtendedKeyThroughTheConsoleThenTheBios) {
    zv_test::HeadlessSession session;
    platform::push_key(0, 0x48);
    platform::push_key('q', 0x10);
    EXPECT_EQ(platform::dos_direct_console_input(), 0);
    EXPECT_EQ(platform::dos_direct_console_input(), 0x48);
    EXPECT_EQ(platform::bios_wait_key(), 0x1071);
}

struct NameCase {
    const char* name;
    uint8_t character;
    uint8_t scan_code;
};

class KeyName : public testing::TestWithParam<NameCase> {};

TEST_P(KeyName, NamesTheKeystrokeBothWays) {
    const NameCase& c = GetParam();
    platform::Keystroke key;
    ASSERT_TRUE(platform::keystroke_for_name(c.name, &key));
    EXPECT_EQ(key.character, c.character);
    EXPECT_EQ(key.scan_code, c.scan_code);
    EXPECT_EQ(platform::keystroke_name(key), c.name);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyName,
                         testing::Values(NameCase{"a", 'a', 0x1E}, NameCase{"Z", 'Z', 0x2C},
                                         NameCase{"0", '0', 0x0B}, NameCase{"$", '$', 0x05},
                                         NameCase{"\\", '\\', 0x2B}, NameCase{"SPACE", ' ', 0x39},
                                         NameCase{"ENTER", 13, 0x1C}, NameCase{"F9", 0, 0x43},
                                         NameCase{"END", 0, 0x4F}, NameCase{"PGDN", 0, 0x51}));

TEST(KeyName, UnknownNamesAreRefused) {
    platform::Keystroke key;
    EXPECT_FALSE(platform::keystroke_for_name("F13", &key));
    EXPECT_FALSE(platform::keystroke_for_name("", &key));
    EXPECT_TRUE(platform::keystroke_for_name("enter", &key));
}

TEST(TimeOfDay, RunsWithGameTimeAndSettingItMovesOnlyOurClock) {
    zv_test::HeadlessSession session;
    const platform::TimeOfDay start = platform::dos_get_time();
    EXPECT_EQ(start.hours, 12);
    EXPECT_EQ(start.minutes, 0);
    zv_test::advance_seconds(61.0);
    const platform::TimeOfDay later = platform::dos_get_time();
    EXPECT_EQ(later.minutes, 1);
    EXPECT_EQ(later.seconds, 1);
    platform::dos_set_time({23, 59, 59, 0});
    zv_test::advance_seconds(2.0);
    const platform::TimeOfDay next_day = platform::dos_get_time();
    EXPECT_EQ(next_day.hours, 0);
    EXPECT_EQ(next_day.minutes, 0);
    EXPECT_EQ(next_day.seconds, 1);
}

}  // namespace
