// The browser backend: the game clock on the page's monotonic clock
// (standing still while the tab is hidden), the canvas, the keys the page
// took and the speaker through the page's audio node.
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
#include <emscripten.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/key_names.h"
#include "platform/platform_internal.h"
#include "platform/screen_watch.h"
#include "platform/setup.h"
#include "platform/speaker_stream.h"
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
// The most samples the page asks for at once.
constexpr int max_audio_samples = 4096;

class WebBackend final : public Backend {
 public:
    WebBackend();
    ~WebBackend() override;

    GameTime now() override;
    void idle_until(GameTime deadline) override;
    void keyboard_polled(bool) override { web_page::keyboard_read(); }
    void speaker_changed(GameTime when, uint16_t divisor, bool sounding) override;
    void shutting_down(int status) override { web_page::game_ended(status); }
    void game_file_changed() override { web_page::save_files(); }

    // The next `count` samples of the speaker for the page's audio node.
    const int16_t* audio_samples(int count);

 private:
    void forgive_late_wake(GameTime deadline);
    void take_keys();
    void update_pause();
    void present_if_changed();

    bool clock_running_ = false;  // the game has waited once: its clock runs
    double clock_origin_ms_ = 0;  // the page's clock at game time 0
    bool paused_ = false;         // the game clock stands still
    double paused_at_ms_ = 0;     // the page's clock when it stopped
    ScreenWatch watch_;           // what the canvas shows
    std::vector<uint32_t> rgb_;   // the screen as RGB pixels
    std::vector<uint8_t> rgba_;   // and as the canvas's RGBA bytes
    bool audio_running_ = false;  // the page has asked for samples
    SpeakerStream speaker_;       // the sound for the page's audio node
    int16_t samples_[max_audio_samples] = {};
};

// The backend the page's audio node draws on, if one is installed.
WebBackend* running = nullptr;

WebBackend::WebBackend()
    : rgb_(static_cast<std::size_t>(screen_width_px) * screen_height_px),
      rgba_(rgb_.size() * 4) {
    running = this;
}

WebBackend::~WebBackend() {
    if (running == this) running = nullptr;
}

GameTime WebBackend::now() {
    if (!clock_running_) return 0;
    const double ms = (paused_ ? paused_at_ms_ : emscripten_get_now()) - clock_origin_ms_;
    return ms > 0 ? static_cast<GameTime>(ms * cycles_per_ms) : 0;
}

void WebBackend::idle_until(GameTime deadline) {
    if (!clock_running_) {
        clock_origin_ms_ = emscripten_get_now();
        clock_running_ = true;
    }
    present_if_changed();
    take_keys();
    update_pause();
    if (paused_) {
        web_page::sleep_ms(hidden_wait_ms);
    } else {
        const GameTime time = now();
        if (time >= deadline) return;
        web_page::sleep_ms(
            static_cast<int>(std::ceil(static_cast<double>(deadline - time) / cycles_per_ms)));
        forgive_late_wake(deadline);
    }
    take_keys();
    update_pause();
}

void WebBackend::forgive_late_wake(GameTime deadline) {
    const GameTime latest = deadline + late_wake_slack_cycles;
    const GameTime time = now();
    if (paused_ || time <= latest) return;
    clock_origin_ms_ += static_cast<double>(time - latest) / cycles_per_ms;
}

void WebBackend::take_keys() {
    while (!key_buffer_full()) {
        const int key = web_page::take_key();
        if (key < 0) return;
        if ((key & typed_character_bit) != 0) {
            const Keystroke stroke = keystroke_for_character(static_cast<uint8_t>(key & 0xFF));
            push_key(stroke.character, stroke.scan_code);
        } else {
            push_key(static_cast<uint8_t>(key & 0xFF), static_cast<uint8_t>((key >> 8) & 0xFF));
        }
    }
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
    speaker_.set_paused(pause);
}

void WebBackend::present_if_changed() {
    if (!watch_.changed()) return;
    screen_to_rgb(rgb_.data());
    for (std::size_t i = 0; i < rgb_.size(); ++i) {
        const uint32_t colour = rgb_[i];
        rgba_[4 * i] = static_cast<uint8_t>(colour >> 16);
        rgba_[4 * i + 1] = static_cast<uint8_t>(colour >> 8);
        rgba_[4 * i + 2] = static_cast<uint8_t>(colour);
        rgba_[4 * i + 3] = 0xFF;
    }
    web_page::draw(rgba_.data());
}

// Until the page plays sound nothing is queued, so that a page never
// started does not gather changes.
void WebBackend::speaker_changed(GameTime when, uint16_t divisor, bool sounding) {
    if (audio_running_) speaker_.change(when, divisor, sounding);
}

const int16_t* WebBackend::audio_samples(int count) {
    audio_running_ = true;
    const auto wanted = static_cast<std::size_t>(count < max_audio_samples ? count : max_audio_samples);
    speaker_.fill(samples_, wanted, now());
    return samples_;
}

}  // namespace

std::unique_ptr<Backend> make_web_backend() {
    return std::make_unique<WebBackend>();
}

}  // namespace platform

// The page's audio node asks for the next `count` samples (at most 4096) of
// the speaker at 48 kHz; they are valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* zv_audio_samples(int count) {
    static const int16_t silence[4096] = {};
    return platform::running != nullptr ? platform::running->audio_samples(count) : silence;
}
