// The program's own time of day: set once at start-up, then carried along
// by game time. Setting it moves only this clock, never the host's.
#include <cmath>
#include <ctime>

#include "platform/platform_internal.h"
#include "platform/setup.h"

namespace platform {
namespace {

constexpr uint64_t seconds_per_day = 24 * 60 * 60;
constexpr uint64_t cycles_per_day = seconds_per_day * pit_input_hz;
// The BIOS clock's rate at the normal divisor, as ticks per second.
constexpr double bios_ticks_per_second = static_cast<double>(pit_input_hz) / 65536.0;

// The time of day, in timer cycles since midnight, as of game time
// `anchor_time`.
uint64_t anchor_cycles = static_cast<uint64_t>(headless_start_time.hours) * 3600 * pit_input_hz;
GameTime anchor_time = 0;

uint64_t cycles_of(const TimeOfDay& t) {
    const uint64_t seconds = static_cast<uint64_t>(t.hours) * 3600 +
                             static_cast<uint64_t>(t.minutes) * 60 +
                             static_cast<uint64_t>(t.seconds);
    return (seconds * pit_input_hz + static_cast<uint64_t>(t.hundredths) * pit_input_hz / 100) %
           cycles_per_day;
}

void anchor_at(const TimeOfDay& t) {
    anchor_cycles = cycles_of(t);
    anchor_time = current_time();
}

}  // namespace

TimeOfDay dos_get_time() {
    note_clock_read();
    const uint64_t cycles = (anchor_cycles + (current_time() - anchor_time)) % cycles_per_day;
    const uint64_t hundredths = cycles * 100 / pit_input_hz;
    return TimeOfDay{static_cast<int>(hundredths / 360000),
                     static_cast<int>(hundredths / 6000 % 60),
                     static_cast<int>(hundredths / 100 % 60), static_cast<int>(hundredths % 100)};
}

void dos_set_time(const TimeOfDay& time) {
    anchor_at(time);
}

void start_clock(const TimeOfDay& time_of_day) {
    anchor_at(time_of_day);
    const double seconds = static_cast<double>(cycles_of(time_of_day)) / pit_input_hz;
    set_bios_tick_count(static_cast<uint32_t>(std::lround(seconds * bios_ticks_per_second)));
}

TimeOfDay host_time_of_day() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                     static_cast<int>(now.tv_nsec / 10000000)};
}

void reset_time_of_day() {
    start_clock(headless_start_time);
}

}  // namespace platform
