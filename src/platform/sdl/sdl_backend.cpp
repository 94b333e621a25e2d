// The SDL backend: the game clock on the host's performance counter
// (standing still while the window is minimised or has lost focus), the
// window, the keyboard, the game pads and the speaker.
//
// Events are handled inside idle_until, which the platform calls whenever
// the game polls and finds nothing new; it then sleeps until the next tick
// is due or input arrives, so waiting for a key costs almost no processor
// time. Game time moves only there, as in the headless run: it reaches the
// deadline when the host's clock does, or stops at the moment input came.
// Input is taken only at an idle's start, inside an idle, or at a keyboard
// poll, each at a game time the headless run can stop at too; so a game
// played here replays headless exactly (see headless/timed_commands.h).
// With --replay the keys come from a recording instead, at their real pace.
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/headless/timed_commands.h"
#include "platform/platform_internal.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_pads.h"
#include "platform/setup.h"

namespace platform {
namespace {

// While paused, the longest sleep before looking at events again.
constexpr int paused_wait_ms = 250;
// Timer cycles in a millisecond, rounded up, for turning waits into the
// whole milliseconds SDL sleeps.
constexpr GameTime cycles_per_ms = (pit_input_hz + 999) / 1000;
// The host falling this far behind the game clock is a stall (the process
// stopped, the machine busy): the clock stands still for it rather than
// rush through the game time missed.
constexpr GameTime stall_cycles = pit_input_hz / 4;
// A replay that has run out of commands ends this long after the last one.
constexpr GameTime replay_end_cycles = pit_input_hz / 5;

// The commands of a recording, checked: a time first, then timed commands.
std::vector<ScriptCommand> read_recording(const std::string& path, TimeOfDay* start) {
    std::string text;
    if (!read_script_file(path, &text)) fatal_error(("cannot read the recording " + path).c_str());
    std::string error;
    if (!KeyScript::check_text(text, &error)) fatal_error(error.c_str());
    KeyScript script(script_from_text(text));
    std::vector<ScriptCommand> commands;
    ScriptCommand command;
    while (script.next(&command)) {
        if (command.kind == ScriptCommand::Kind::time) {
            *start = command.time;
        } else if (!command.timed) {
            fatal_error(
                ("--replay takes a recording, whose commands are all timed (at T ...): " + path)
                    .c_str());
        } else {
            commands.push_back(command);
        }
    }
    return commands;
}

class SdlBackend final : public Backend {
 public:
    explicit SdlBackend(const SdlOptions& options);
    ~SdlBackend() override { close(); }

    GameTime now() override { return now_; }
    void idle_until(GameTime deadline) override;
    void keyboard_polled(bool blocking) override;
    void speaker_changed(GameTime when, uint16_t divisor, bool sounding) override {
        audio_.change(when, divisor, sounding);
    }
    void shutting_down(int) override { close(); }
    TimeOfDay start_time_of_day() override { return start_time_; }

 private:
    GameTime host_time() const;
    void wait_until(GameTime stop);
    void catch_up(GameTime host, GameTime deadline);
    bool take_queued_input();
    bool run_due_replay(bool at_keyboard_poll);
    void handle(const SDL_Event& event);
    void handle_replay_key(const SDL_KeyboardEvent& event);
    void set_audio_paused();
    void handle_window(const SDL_WindowEvent& event);
    void handle_key_press(const SDL_KeyboardEvent& event);
    void handle_text(const char* text);
    void take_key(Keystroke stroke);
    void update_pause();
    void handle_queued_events();
    void close();

    SdlDisplay display_;
    SdlAudio audio_;
    SdlPads pads_;
    bool open_ = false;                  // SDL is running
    GameTime now_ = 0;                   // game time: moves only inside idle_until
    bool input_ = false;                 // an event handled since this was cleared was input
    TimeOfDay start_time_;               // the time of day the game's clock starts at
    bool replaying_ = false;             // the keys come from a recording
    std::vector<ScriptCommand> replay_;  // its timed commands
    std::size_t replayed_ = 0;           // how many of them were carried out
    GameTime replay_end_ = 0;            // when a replay out of commands ends
    bool muted_ = false;                 // F9 in a replay: the speaker is silent
    uint64_t clock_origin_ = 0;          // the performance counter at game time 0
    bool focused_ = true;                // the window has the keyboard focus
    bool repeating_ = false;             // the last key press was the key's auto-repeat
    bool minimised_ = false;             // the window is minimised or hidden
    bool paused_ = false;                // the game clock stands still
    uint64_t paused_at_ = 0;             // the performance counter when it stopped
};

SdlBackend::SdlBackend(const SdlOptions& options) : start_time_(host_time_of_day()) {
    replaying_ = !options.replay_path.empty();
    if (replaying_) replay_ = read_recording(options.replay_path, &start_time_);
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
    // A replay takes its pad events from the recording.
    if (options.gamepads && !replaying_) pads_.open();  // without: no pads
    clock_origin_ = SDL_GetPerformanceCounter();
    audio_.set_speech(options.speech);
    audio_.open(clock_origin_);  // no device: the game runs silently
}

// Game time as the host's clock gives it now.
GameTime SdlBackend::host_time() const {
    const uint64_t counter = paused_ ? paused_at_ : SDL_GetPerformanceCounter();
    return counter > clock_origin_ ? counter_to_cycles(counter - clock_origin_) : 0;
}

// The host fell behind by more than a stall: the clock stood still for the
// excess, so the game time the host missed is not rushed through.
void SdlBackend::catch_up(GameTime host, GameTime deadline) {
    if (host - deadline <= stall_cycles) return;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const GameTime excess = host - deadline;
    clock_origin_ +=
        excess / pit_input_hz * frequency + excess % pit_input_hz * frequency / pit_input_hz;
    set_audio_paused();
}

void SdlBackend::idle_until(GameTime deadline) {
    display_.present_if_changed();
    voice_poll();
    audio_.idle();
    if (deadline <= now_) return;
    if (replaying_) {
        if (run_due_replay(false)) return;
        const GameTime stop =
            replayed_ < replay_.size() ? timed_stop(replay_[replayed_], now_, deadline) : deadline;
        wait_until(stop);
        if (now_ == stop && stop < deadline) run_due_replay(false);
        return;
    }
    if (take_queued_input()) return;
    wait_until(deadline);
}

// Waits for the host's clock to reach `stop`, handling events; game time
// then stands at `stop`, or at the moment input came (kept before `stop`,
// so that a replay stops there too). Nothing else ends the wait early, not
// even a pause, so the game sees exactly the polls a replay gives it.
// Events that are waiting when the host is already late are left for the
// next keyboard poll or idle.
void SdlBackend::wait_until(GameTime stop) {
    SDL_Event event;
    bool waited = false;  // the last thing done was a wait that timed out
    for (;;) {
        input_ = false;
        if (paused_) {
            if (SDL_WaitEventTimeout(&event, paused_wait_ms) != 0) handle(event);
            handle_queued_events();
            display_.present_if_changed();
            if (input_) return;
            continue;
        }
        const GameTime host = host_time();
        if (host >= stop) {
            catch_up(host, stop);
            now_ = stop;
            // (A wait that has just timed out read them itself.)
            if (!waited) SDL_PumpEvents();
            return;
        }
        // SDL's wait reads the window system's events itself.
        const auto wait_ms = static_cast<int>((stop - host + cycles_per_ms - 1) / cycles_per_ms);
        waited = SDL_WaitEventTimeout(&event, wait_ms) == 0;
        if (waited) continue;
        const GameTime came = host_time();
        now_ = came < now_ ? now_ : came < stop ? came : stop - 1;
        handle(event);
        handle_queued_events();
        display_.present_if_changed();
        if (input_) return;
    }
}

// The events waiting, taken at game time now; true if one was input.
bool SdlBackend::take_queued_input() {
    input_ = false;
    handle_queued_events();
    return input_;
}

void SdlBackend::keyboard_polled(bool) {
    if (replaying_) {
        run_due_replay(true);
        if (replayed_ == replay_.size() && now_ >= replay_end_) program_exit();
        return;
    }
    take_queued_input();
}

// The recording's commands that are due, in order; true if any was. When
// the last has been carried out, the replay ends a moment later.
bool SdlBackend::run_due_replay(bool at_keyboard_poll) {
    bool ran = false;
    while (replayed_ < replay_.size() &&
           timed_command_due(replay_[replayed_], now_, at_keyboard_poll)) {
        const ScriptCommand& command = replay_[replayed_++];
        ran = true;
        replay_end_ = now_ + replay_end_cycles;
        carry_out(command, [](const std::string& name) { log_event("shot", "%s", name.c_str()); });
    }
    return ran;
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
            // The end is input too: taken where the game's clock can stop,
            // a recording has it at the same moment.
            program_exit();
        case SDL_WINDOWEVENT:
            handle_window(event.window);
            break;
        case SDL_KEYDOWN:
            if (replaying_) {
                handle_replay_key(event.key);
            } else {
                handle_key_press(event.key);
            }
            break;
        case SDL_TEXTINPUT:
            if (!replaying_) handle_text(event.text.text);
            break;
        default:
            if (pads_.handle(event)) input_ = true;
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
    set_audio_paused();
}

void SdlBackend::set_audio_paused() {
    audio_.set_paused(paused_ || muted_, clock_origin_);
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
    if (keystroke_for_key_press(key, &stroke)) take_key(stroke);
}

// A key joins the keyboard buffer: input, unless the buffer was full and
// it was lost (as a PC's keyboard loses it), which no recording has.
void SdlBackend::take_key(Keystroke stroke) {
    if (key_buffer_full()) return;
    push_key(stroke.character, stroke.scan_code);
    input_ = true;
}

// Watching a replay, the keyboard plays no part in the game: END ends the
// replay, F9 switches its sound (only here, never in the game).
void SdlBackend::handle_replay_key(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    if (event.repeat != 0) return;
    if (key.scancode == SDL_SCANCODE_F11 ||
        (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT) != 0)) {
        display_.toggle_fullscreen();
    } else if (key.scancode == SDL_SCANCODE_END) {
        program_exit();
    } else if (key.scancode == SDL_SCANCODE_F9) {
        muted_ = !muted_;
        set_audio_paused();
    }
}

// Typed text as the keyboard layout gives it; characters outside ASCII
// have no place in the game's fonts and are dropped, and so is the text
// of a key's auto-repeat.
void SdlBackend::handle_text(const char* text) {
    if (repeating_) return;
    for (const char* c = text; *c != '\0'; ++c) {
        const auto character = static_cast<uint8_t>(*c);
        if (character < ' ' || character >= 0x7F) continue;
        take_key(keystroke_for_character(character));
    }
}

void SdlBackend::close() {
    if (!open_) return;
    open_ = false;
    audio_.close();
    pads_.close();
    display_.close();
    SDL_Quit();
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const SdlOptions& options) {
    return std::make_unique<SdlBackend>(options);
}

std::string user_save_directory() {
    // A relative (or empty) XDG_DATA_HOME is to be ignored, by the XDG base
    // directory rules, as if unset: the data directory is then
    // ~/.local/share. SDL would take it relative to wherever the game was
    // started.
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && data_home[0] != '/') unsetenv("XDG_DATA_HOME");
    char* path = SDL_GetPrefPath("zoltriva", "zoltriva");
    if (path == nullptr) return {};
    std::string directory(path);
    SDL_free(path);
    return directory;
}

}  // namespace platform
