// The browser backend: the game clock on the page's monotonic clock
// (standing still while the tab is hidden), the canvas, the keys the page
// took and the speaker through the page's audio node.
//
// The speaker is rendered on game time, as headless, up to the game clock
// each time the game idles, and the page queues the samples for its audio
// node: so sound costs no wake-ups of its own, follows the game about 30 ms
// behind and falls silent while the game clock stands still. After 3 s of
// silence the page's sound sleeps (its audio context suspended, which
// halves the page's processor time at a still prompt) until the next
// tone, whose samples then follow on from the moment it starts.
//
// The game clock starts when the game first waits, and a wake-up far later
// than asked costs the game only a little of its time: so neither a slow
// start (the browser compiling the program, a busy machine) nor a hiccup of
// the browser moves the game on, and a run started at a given time of day
// draws the same set as a headless run.
//
// The game code stays blocking: idle_until gives the browser control
// (Asyncify unwinds the game's stack) until the next tick is due or a key
// arrives, so the page stays responsive and a wait costs no processor.
//
// Every wake-up costs the browser a timer, an Asyncify rewind and its own
// scheduling, most of the processor time of a still prompt at 64 ticks a
// second. So a wait that only polls the keyboard, with the speaker silent,
// the page's sound asleep (or not yet started) and the screen unchanged
// since the last wait, sleeps over several ticks: a key ends the sleep at
// once, and the ticks that fell due are delivered on waking, in order, each
// with its own time, so the tick hook and the BIOS count see every one. A
// wait in which the game also read the clock (the poll pace knows) keeps to
// one tick.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/key_names.h"
#include "platform/platform_internal.h"
#include "platform/screen_watch.h"
#include "platform/setup.h"
#include "platform/speaker_renderer.h"
#include "platform/web/web_page.h"

namespace platform {
namespace {

// While the tab is hidden, the longest wait before looking again.
constexpr int hidden_wait_ms = 250;
// Timer cycles in a millisecond of the page's clock.
constexpr double cycles_per_ms = pit_input_hz / 1000.0;
// A wake-up later than this after the deadline (the browser was busy, as
// while the page loads) gives the game only this much of the delay, so a
// hiccup of the browser neither eats into a countdown nor skips ticks.
constexpr GameTime late_wake_slack_cycles = pit_input_hz * 20 / 1000;
// A key from the page: bit 16 marks a typed character.
constexpr int typed_character_bit = 1 << 16;
// While sound plays, the longest wait, so that the page's audio queue
// (about 25 ms) never runs dry between two idles.
constexpr int sounding_wait_ms = 16;
// Samples handed to the page at a time.
constexpr std::size_t audio_chunk_samples = 2048;
// The silence after which the page's sound sleeps, as the desktop's
// sound device does.
constexpr GameTime sleep_after_silence_cycles = pit_input_hz * 3;
// The ticks a keyboard-only sleep spans: the most the platform delivers at
// once after a stall (a longer stall skips ticks), 125 ms at 64 ticks a
// second, so 8 wake-ups a second instead of 64 and a key still taken at
// once. Such a sleep forgives a wake-up late by a tick or more as a hiccup
// of the browser, so that the ticks due on waking stay within that burst.
constexpr GameTime keyboard_sleep_ticks = max_tick_burst;

class WebBackend final : public Backend {
 public:
    WebBackend();

    GameTime now() override { return clock(); }
    void idle_until(GameTime deadline) override;
    void keyboard_polled(bool) override;
    void speaker_changed(GameTime when, uint16_t divisor, bool sounding) override;
    void shutting_down(int status) override;
    void game_file_changed() override { web_page::save_files(); }
    void keys_wanted_changed(const KeysWanted& wanted) override;

 private:
    void play_sound();
    void render_sound();
    void wake_sound(GameTime when);
    GameTime clock() const;
    bool keyboard_only_wait(bool clock_read, bool drawn) const;
    void sleep_until(GameTime deadline, bool keyboard_only);
    void forgive_late_wake(GameTime deadline, GameTime slack);
    bool take_keys();
    void update_pause();
    bool present_if_changed();

    bool clock_running_ = false;  // the game has waited once: its clock runs
    double clock_origin_ms_ = 0;  // the page's clock at game time 0
    bool paused_ = false;         // the game clock stands still
    double paused_at_ms_ = 0;     // the page's clock when it stopped
    ScreenWatch watch_;           // what the canvas shows
    std::vector<uint32_t> rgb_;   // the screen as RGB pixels
    std::vector<uint8_t> rgba_;   // and as the canvas's RGBA bytes
    bool sound_on_ = false;       // the page plays the samples
    bool sound_asleep_ = false;   // the page's sound sleeps: no samples are rendered
    GameTime last_heard_ = 0;     // the game time of the last sample that was not silent
    GameTime sound_start_ = 0;    // the game time of the renderer's time 0
    SpeakerRenderer speaker_;     // the sound, on game time from sound_start_
    uint16_t divisor_ = 0;        // the speaker's tone as last changed
    bool sounding_ = false;       // and whether it sounds
};

WebBackend::WebBackend()
    : rgb_(static_cast<std::size_t>(screen_width_px) * screen_height_px), rgba_(rgb_.size() * 4) {}

void WebBackend::keyboard_polled(bool) {
    web_page::keyboard_read();
}

GameTime WebBackend::clock() const {
    if (!clock_running_) return 0;
    const double ms = (paused_ ? paused_at_ms_ : emscripten_get_now()) - clock_origin_ms_;
    return ms > 0 ? static_cast<GameTime>(ms * cycles_per_ms) : 0;
}

void WebBackend::idle_until(GameTime deadline) {
    // Read before the keys are taken: a key is news, but the game that
    // read the clock still counts the ticks.
    const bool clock_read = clock_read_since_news();
    voice_poll();
    if (!clock_running_) {
        clock_origin_ms_ = emscripten_get_now();
        clock_running_ = true;
    }
    const bool drawn = present_if_changed();
    // Keys the page took while the game waited on something else (a save
    // reaching the browser's storage) end the wait at once.
    const bool keys_waiting = take_keys();
    update_pause();
    play_sound();
    if (!keys_waiting) sleep_until(deadline, keyboard_only_wait(clock_read, drawn));
    take_keys();
    update_pause();
}

// A keyboard-only sleep ends `keyboard_sleep_ticks` ticks on.
void WebBackend::sleep_until(GameTime deadline, bool keyboard_only) {
    if (paused_) {
        web_page::sleep_ms(hidden_wait_ms, clock());
        return;
    }
    const GameTime time = clock();
    if (time >= deadline) return;
    GameTime slack = late_wake_slack_cycles;
    if (keyboard_only) {
        deadline += (keyboard_sleep_ticks - 1) * tick_period();
        slack = std::min(slack, tick_period() - 1);
    }
    int wait_ms = static_cast<int>(std::ceil(static_cast<double>(deadline - time) / cycles_per_ms));
    if (sound_on_ && !sound_asleep_ && wait_ms > sounding_wait_ms) wait_ms = sounding_wait_ms;
    web_page::sleep_ms(wait_ms, time);
    forgive_late_wake(deadline, slack);
}

// Nothing but the keyboard can change what the game does next: it read
// no clock, no tone sounds (a silent speaker in the middle of a tune still
// changes at a tick) and the screen stood still since the last wait.
bool WebBackend::keyboard_only_wait(bool clock_read, bool drawn) const {
    if (clock_read || drawn || sounding_) return false;
    if (in_tick_hook() || ring_in_window_open()) return false;
    return !sound_on_ || sound_asleep_;
}

void WebBackend::forgive_late_wake(GameTime deadline, GameTime slack) {
    const GameTime latest = deadline + slack;
    const GameTime time = clock();
    if (paused_ || time <= latest) return;
    clock_origin_ms_ += static_cast<double>(time - latest) / cycles_per_ms;
}

// True when a key was taken.
bool WebBackend::take_keys() {
    bool taken = false;
    while (!key_buffer_full()) {
        const int key = web_page::take_key();
        if (key < 0) break;
        taken = true;
        if ((key & typed_character_bit) != 0) {
            const Keystroke stroke = keystroke_for_character(static_cast<uint8_t>(key & 0xFF));
            push_key(stroke.character, stroke.scan_code);
        } else {
            push_key(static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>((key >> 8) & 0xFF));
        }
    }
    return taken;
}

void WebBackend::update_pause() {
    const bool pause = web_page::hidden();
    if (pause == paused_) return;
    const double ms = emscripten_get_now();
    if (pause) {
        paused_at_ms_ = ms;
    } else {
        clock_origin_ms_ += ms - paused_at_ms_;
    }
    paused_ = pause;
}

bool WebBackend::present_if_changed() {
    if (!watch_.changed()) return false;
    screen_to_rgb(rgb_.data());
    for (std::size_t i = 0; i < rgb_.size(); ++i) {
        const uint32_t colour = rgb_[i];
        rgba_[4 * i] = static_cast<uint8_t>(colour >> 16);
        rgba_[4 * i + 1] = static_cast<uint8_t>(colour >> 8);
        rgba_[4 * i + 2] = static_cast<uint8_t>(colour);
        rgba_[4 * i + 3] = 0xFF;
    }
    web_page::draw(rgba_.data());
    return true;
}

// The canvas is left with the last screen, as a headless run's exit.png
// is (the text mode the game ends in shows black).
void WebBackend::shutting_down(int status) {
    present_if_changed();
    web_page::game_ended(status);
}

void WebBackend::keys_wanted_changed(const KeysWanted& wanted) {
    web_page::keys_wanted(key_wait_name(wanted.wait), wanted.answers, wanted.ring_in_keys);
}

// Until the page plays sound only the speaker's state is kept; from then
// on the renderer's time line is game time since that moment.
void WebBackend::speaker_changed(GameTime when, uint16_t divisor, bool sounding) {
    divisor_ = divisor;
    sounding_ = sounding;
    if (!sound_on_) return;
    if (sound_asleep_) {
        // Asleep, the speaker is at rest: only a tone wakes the sound.
        if (!sounding) return;
        wake_sound(when);
    }
    speaker_.change(when > sound_start_ ? when - sound_start_ : 0, divisor, sounding);
}

// The renderer's time line goes on from where it stopped, moved on to the
// tone's start: the page gets no samples for the time asleep, so the tone
// is not delayed by them.
void WebBackend::wake_sound(GameTime when) {
    const GameTime rendered = speaker_.time_rendered();
    sound_start_ = when > rendered ? when - rendered : 0;
    last_heard_ = when;
    sound_asleep_ = false;
    web_page::wake_sound();
}

void WebBackend::play_sound() {
    if (!sound_on_) {
        if (!web_page::sound_playing()) return;
        sound_on_ = true;
        sound_start_ = clock();
        last_heard_ = sound_start_;
        speaker_.change(0, divisor_, sounding_);
    }
    if (sound_asleep_) return;
    render_sound();
    if (clock() - last_heard_ >= sleep_after_silence_cycles) {
        sound_asleep_ = true;
        web_page::sleep_sound();
    }
}

// Renders the samples up to the game clock and hands them to the page.
void WebBackend::render_sound() {
    int16_t samples[audio_chunk_samples];
    const uint64_t due = SpeakerRenderer::samples_before(clock() - sound_start_);
    while (speaker_.samples_rendered() < due) {
        const uint64_t left = due - speaker_.samples_rendered();
        const std::size_t count =
            left < audio_chunk_samples ? static_cast<std::size_t>(left) : audio_chunk_samples;
        speaker_.render(samples, count);
        web_page::play_samples(samples, static_cast<int>(count));
        if (std::any_of(samples, samples + count, [](int16_t sample) { return sample != 0; }))
            last_heard_ = clock();
    }
}

}  // namespace

std::unique_ptr<Backend> make_web_backend() {
    return std::make_unique<WebBackend>();
}

}  // namespace platform
