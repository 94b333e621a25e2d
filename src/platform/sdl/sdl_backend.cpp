// The SDL backend: the game clock on the host's performance counter
// (standing still while the window is minimised or has lost focus), the
// window, the keyboard and the speaker.
//
// Events are handled only inside idle_until, which the platform calls
// whenever the game polls and finds nothing new; it then sleeps until the
// next tick is due or input arrives, so waiting for a key costs almost no
// processor time.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/platform_internal.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/setup.h"

namespace platform {
namespace {

// While paused, the longest sleep before looking at events again.
constexpr int paused_wait_ms = 250;
// Timer cycles in a millisecond, rounded up, for turning waits into the
// whole milliseconds SDL sleeps.
constexpr GameTime cycles_per_ms = (pit_input_hz + 999) / 1000;

class SdlBackend final : public Backend {
 public:
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend() override { close(); }

    GameTime now() override;
    void idle_until(GameTime deadline) override;
    void keyboard_polled(bool) override {}
    void speaker_changed(GameTime when, uint16_t divisor, bool sounding) override {
        audio_.change(when, divisor, sounding);
    }
    void shutting_down(int) override { close(); }

 private:
    void handle(const SDL_Event& event);
    void handle_window(const SDL_WindowEvent& event);
    void handle_key_press(const SDL_KeyboardEvent& event);
    void handle_text(const char* text);
    void update_pause();
    void handle_queued_events();
    void close();

    SdlDisplay display_;
    SdlAudio audio_;
    bool open_ = false;          // SDL is running
    uint64_t clock_origin_ = 0;  // the performance counter at game time 0
    bool focused_ = true;        // the window has the keyboard focus
    bool repeating_ = false;     // the last key press was the key's auto-repeat
    bool minimised_ = false;     // the window is minimised or hidden
    bool paused_ = false;        // the game clock stands still
    uint64_t paused_at_ = 0;     // the performance counter when it stopped
};

SdlBackend::SdlBackend(const SdlOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fatal_error((std::string("cannot open a window: ") + SDL_GetError()).c_str());
    }
    open_ = true;
    const char* error = nullptr;
    if (!display_.open(options.fullscreen, &error)) {
        const std::string message = std::string("cannot open a window: ") + error;
        close();
        fatal_error(message.c_str());
    }
    SDL_StartTextInput();
    clock_origin_ = SDL_GetPerformanceCounter();
    audio_.open(clock_origin_);  // no device: the game runs silently
}

GameTime SdlBackend::now() {
    const uint64_t counter = paused_ ? paused_at_ : SDL_GetPerformanceCounter();
    return counter > clock_origin_ ? counter_to_cycles(counter - clock_origin_) : 0;
}

void SdlBackend::idle_until(GameTime deadline) {
    display_.present_if_changed();
    audio_.idle();
    SDL_Event event;
    if (paused_) {
        if (SDL_WaitEventTimeout(&event, paused_wait_ms) != 0) handle(event);
        handle_queued_events();
        return;
    }
    const GameTime time = now();
    if (time >= deadline) {
        SDL_PumpEvents();
        handle_queued_events();
        return;
    }
    // SDL's wait reads the window system's events itself.
    const auto wait_ms = static_cast<int>((deadline - time + cycles_per_ms - 1) / cycles_per_ms);
    if (SDL_WaitEventTimeout(&event, wait_ms) != 0) {
        handle(event);
        handle_queued_events();
    }
}

// The events already read from the window system, without reading more.
void SdlBackend::handle_queued_events() {
    SDL_Event event;
    while (open_ && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        handle(event);
    }
}

void SdlBackend::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            program_exit();
        case SDL_WINDOWEVENT:
            handle_window(event.window);
            break;
        case SDL_KEYDOWN:
            handle_key_press(event.key);
            break;
        case SDL_TEXTINPUT:
            handle_text(event.text.text);
            break;
        default:
            break;
    }
}

void SdlBackend::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        default:
            break;
    }
    display_.invalidate();
    update_pause();
}

void SdlBackend::update_pause() {
    const bool pause = minimised_ || !focused_;
    if (pause == paused_) return;
    const uint64_t counter = SDL_GetPerformanceCounter();
    if (pause) {
        paused_at_ = counter;
    } else {
        clock_origin_ += counter - paused_at_;
    }
    paused_ = pause;
    audio_.set_paused(pause, clock_origin_);
}

void SdlBackend::handle_key_press(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    const bool alt_enter = key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT) != 0;
    if (alt_enter || key.scancode == SDL_SCANCODE_F11) {
        if (event.repeat == 0) display_.toggle_fullscreen();
        return;
    }
    // A key counts once, when it goes down: a held ring-in key must not ring
    // in again when the next clue opens. The text a repeat types is dropped
    // with it.
    repeating_ = event.repeat != 0;
    if (repeating_) return;
    Keystroke stroke;
    if (keystroke_for_key_press(key, &stroke)) push_key(stroke.character, stroke.scan_code);
}

// Typed text as the keyboard layout gives it; characters outside ASCII
// have no place in the game's fonts and are dropped, and so is the text
// of a key's auto-repeat.
void SdlBackend::handle_text(const char* text) {
    if (repeating_) return;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto character = static_cast<uint8_t>(*c);
        if (character < ' ' || character >= 0x7F) continue;
        const Keystroke stroke = keystroke_for_character(character);
        push_key(stroke.character, stroke.scan_code);
    }
}

void SdlBackend::close() {
    if (!open_) return;
    open_ = false;
    audio_.close();
    display_.close();
    SDL_Quit();
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const SdlOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

std::string user_save_directory() {
    char* path = SDL_GetPrefPath("zoltriva", "zoltriva");
    if (path == nullptr) return {};
    std::string directory(path);
    SDL_free(path);
    return directory;
}

}  // namespace platform
