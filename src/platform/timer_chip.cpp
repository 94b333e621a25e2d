// The timer chip and the speaker gate as the game programs them through its
// I/O ports, the clock tick derived from them and the BIOS tick count.
//
// Channel 0's ticks fall at fixed points of game time: tick n after the
// last rate change is due at base + n x divisor timer cycles, so the count
// never drifts however late the host wakes us.
#include "platform/platform_internal.h"

namespace platform {
namespace {

// The chip's ports.
constexpr uint16_t channel0_port = 0x40;
constexpr uint16_t channel2_port = 0x42;
constexpr uint16_t control_port = 0x43;
constexpr uint16_t speaker_port = 0x61;
// Port 0x61 bits 0 (channel 2's gate) and 1 (speaker data): both set, the
// speaker follows channel 2's square wave.
constexpr uint8_t speaker_gate_bits = 0x03;
// A 16-bit divisor of 0 stands for 65536.
constexpr uint32_t full_divisor = 65536;

// What a control byte's access bits (5-4) ask of the next data bytes.
enum class Access : uint8_t { latch = 0, low_only = 1, high_only = 2, low_then_high = 3 };

// One programmable channel's reload value as the game writes it.
struct Channel {
    Access access = Access::low_then_high;  // how data bytes are taken
    bool high_next = false;                 // low byte written, high awaited
    uint8_t low_byte = 0;                   // the low byte written first
    uint32_t divisor = full_divisor;        // the reload value in force
};

// Channel 0 (the clock tick) and channel 2 (the speaker tone).
Channel channel0;
Channel channel2;
// The last value written to port 0x61.
uint8_t speaker_port_value = 0;
// What the backend was last told of the speaker.
bool reported_sounding = false;
uint32_t reported_divisor = full_divisor;

// When channel 0 started counting at its present rate, and how many of its
// ticks have been delivered since.
GameTime schedule_base = 0;
uint64_t ticks_since_base = 0;
// The BIOS tick count at 0040:006C.
uint32_t bios_ticks = 0;
// The count as the game last read it through bios_tick_count.
uint32_t count_last_read = 0;
// The user tick hook (interrupt 1Ch), or none.
TickHook user_hook = nullptr;
// True while the hook runs, with the time of the tick it runs for.
bool hook_running = false;
GameTime hook_tick_time = 0;

// Takes a data byte for `channel`; true when a whole divisor has arrived.
bool take_data_byte(Channel& channel, uint8_t value) {
    switch (channel.access) {
        case Access::low_only:
            channel.divisor = value;
            break;
        case Access::high_only:
            channel.divisor = static_cast<uint32_t>(value) << 8;
            break;
        case Access::low_then_high:
            if (!channel.high_next) {
                channel.low_byte = value;
                channel.high_next = true;
                return false;
            }
            channel.high_next = false;
            channel.divisor = channel.low_byte | (static_cast<uint32_t>(value) << 8);
            break;
        case Access::latch:
            return false;
    }
    if (channel.divisor == 0) channel.divisor = full_divisor;
    return true;
}

void report_speaker() {
    const bool sounding = (speaker_port_value & speaker_gate_bits) == speaker_gate_bits;
    if (sounding == reported_sounding && (!sounding || channel2.divisor == reported_divisor))
        return;
    reported_sounding = sounding;
    reported_divisor = channel2.divisor;
    backend().speaker_changed(current_time(), static_cast<uint16_t>(channel2.divisor & 0xFFFF),
                              sounding);
}

void control_byte(uint8_t value) {
    const int channel_number = value >> 6;
    const auto access = static_cast<Access>((value >> 4) & 3);
    if (access == Access::latch) return;  // counter reads are not needed
    Channel* channel = channel_number == 0 ? &channel0 : channel_number == 2 ? &channel2 : nullptr;
    if (channel == nullptr) return;
    channel->access = access;
    channel->high_next = false;
}

}  // namespace

GameTime current_time() {
    return hook_running ? hook_tick_time : backend().now();
}

bool in_tick_hook() {
    return hook_running;
}

GameTime next_tick_time() {
    return schedule_base + (ticks_since_base + 1) * channel0.divisor;
}

GameTime tick_period() {
    return channel0.divisor;
}

void restart_tick_schedule(GameTime when) {
    schedule_base = when;
    ticks_since_base = 0;
}

void deliver_due_ticks() {
    if (hook_running) return;
    const GameTime now = backend().now();
    if (now < next_tick_time()) return;
    const uint64_t due = (now - schedule_base) / channel0.divisor - ticks_since_base;
    if (due > max_tick_burst) ticks_since_base += due - max_tick_burst;
    int delivered = 0;
    // The hook may change the rate; the schedule is read afresh each time.
    while (static_cast<uint64_t>(delivered) < max_tick_burst && next_tick_time() <= now) {
        ++ticks_since_base;
        ++bios_ticks;
        ++delivered;
        if (user_hook == nullptr) continue;
        hook_running = true;
        hook_tick_time = schedule_base + ticks_since_base * channel0.divisor;
        user_hook();
        hook_running = false;
    }
    if (delivered > 0) note_news();
}

void idle_one_tick() {
    backend().idle_until(next_tick_time());
    deliver_due_ticks();
}

void port_out(uint16_t port, uint8_t value) {
    switch (port) {
        case control_port:
            control_byte(value);
            break;
        case channel0_port:
            if (take_data_byte(channel0, value)) restart_tick_schedule(current_time());
            break;
        case channel2_port:
            if (take_data_byte(channel2, value)) report_speaker();
            break;
        case speaker_port:
            speaker_port_value = value;
            report_speaker();
            break;
        default:
            colour_select_port_write(port, value);
            break;
    }
}

uint8_t port_in(uint16_t port) {
    return port == speaker_port ? speaker_port_value : 0;
}

uint32_t bios_tick_count() {
    if (hook_running) return bios_ticks;
    deliver_due_ticks();
    note_clock_read();
    if (bios_ticks == count_last_read) wait_if_looked_in_vain(Poll::clock);
    count_last_read = bios_ticks;
    return bios_ticks;
}

uint32_t bios_tick_count_now() {
    deliver_due_ticks();
    note_clock_read();
    return bios_ticks;
}

void set_bios_tick_count(uint32_t count) {
    bios_ticks = count;
}

double tick_rate_hz() {
    return static_cast<double>(pit_input_hz) / channel0.divisor;
}

TickHook set_user_tick_hook(TickHook hook) {
    const TickHook previous = user_hook;
    user_hook = hook;
    return previous;
}

void reset_timer() {
    channel0 = Channel{};
    channel2 = Channel{};
    speaker_port_value = 0;
    reported_sounding = false;
    reported_divisor = full_divisor;
    schedule_base = backend().now();
    ticks_since_base = 0;
    bios_ticks = 0;
    count_last_read = 0;
    user_hook = nullptr;
    hook_running = false;
    hook_tick_time = 0;
}

}  // namespace platform
