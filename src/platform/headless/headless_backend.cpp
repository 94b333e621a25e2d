// The headless backend: virtual game time that moves only while the game
// waits, keys from a script delivered when the game is ready for them,
// screenshots, and the speaker rendered into a WAV file on game time.
//
// The game is ready for a key once it has polled the keyboard for 0.2 s of
// game time since it was last ready (or since a `wait` ended), with no gap
// of more than 0.1 s between polls. Each ready moment carries out script
// commands: a `key` (or the next character of a `type`) is delivered, a
// `wait` starts, `shot`s are taken on the spot. The end of the script ends
// the run at the next ready moment.
//
// A timed command (`at T ...`, as recordings hold) needs no ready moment:
// game time stops at T for it (see timed_commands.h for where exactly it is
// carried out), and the command after it is read at once. A script file is
// read one command ahead, so that its first command may be a timed one.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/headless/png_file.h"
#include "platform/headless/timed_commands.h"
#include "platform/headless/wav_file.h"
#include "platform/platform_internal.h"
#include "platform/setup.h"
#include "platform/speaker_renderer.h"
#include "platform/speech/speech_track.h"

namespace platform {
namespace {

// The readiness rule, in timer cycles: polls at most 0.1 s apart, for 0.2 s.
constexpr GameTime poll_gap_cycles = pit_input_hz / 10;
constexpr GameTime ready_after_cycles = pit_input_hz / 5;
// A game that goes this long without reading the keyboard, or without
// becoming ready for a key, is stuck: the run ends rather than spin.
constexpr GameTime stall_cycles = 10ull * 60 * pit_input_hz;
// What is said when the run is stopped for it.
constexpr const char* no_reading_message =
    "headless run stopped: the game has not read the keyboard for 10 minutes of game time";
constexpr const char* never_ready_message =
    "headless run stopped: the game has not been ready for a key for 10 minutes of game time";
// Samples rendered for the WAV file at a time.
constexpr std::size_t wav_chunk_samples = 4096;

[[noreturn]] void fail(const std::string& message) {
    fatal_error(message.c_str());
}

class HeadlessBackend final : public Backend {
 public:
    explicit HeadlessBackend(const HeadlessOptions& options);

    GameTime now() override { return now_; }
    void idle_until(GameTime deadline) override;
    void keyboard_polled(bool blocking) override;
    void speaker_changed(GameTime when, uint16_t divisor, bool sounding) override;
    void shutting_down(int status) override;
    TimeOfDay start_time_of_day() override { return start_time_; }

 private:
    void open_script(const HeadlessOptions& options);
    void read_ahead();
    bool run_due_timed(bool at_keyboard_poll);
    void log_await();
    void ready();
    void carry_out_plain(const ScriptCommand& command);
    void type_next_character();
    void deliver(Keystroke key);
    void take_shot(const std::string& name);
    std::string save_screen(const std::string& name);
    void render_wav_until(GameTime when);

    HeadlessOptions options_;
    std::unique_ptr<KeyScript> script_;
    bool script_from_pipe_ = false;  // lines come from standard input as the game wants them
    ScriptCommand next_;             // the next command, read ahead
    bool has_next_ = false;          // next_ holds one
    bool script_ended_ = false;      // the script has no more commands
    TimeOfDay start_time_ = headless_start_time;  // the time of day at start
    GameTime now_ = 0;                            // virtual game time
    bool polled_ = false;                         // the keyboard has been polled at all
    GameTime last_poll_ = 0;                      // the last keyboard poll
    GameTime polling_since_ = 0;                  // the start of the present run of polls
    GameTime ready_mark_ = 0;                     // the last ready moment, or the end of a wait
    std::string typing_;                          // characters of a `type` still to deliver
    std::size_t typed_ = 0;                       // how many of them went out
    std::unique_ptr<WavFile> wav_;                // the WAV file, or none
    SpeakerRenderer renderer_;                    // the speaker's sound for it
};

HeadlessBackend::HeadlessBackend(const HeadlessOptions& options) : options_(options) {
    open_script(options);
    if (!options.shots_directory.empty()) {
        if (mkdir(options.shots_directory.c_str(), 0755) != 0 && errno != EEXIST) {
            fail("cannot create the screenshot directory " + options.shots_directory);
        }
    }
    if (!options.wav_path.empty()) {
        wav_ = std::make_unique<WavFile>();
        if (!wav_->open(options.wav_path, SpeakerRenderer::sample_rate_hz)) {
            fail("cannot create the sound file " + options.wav_path + ": " + wav_->problem());
        }
    }
}

void HeadlessBackend::open_script(const HeadlessOptions& options) {
    if (options.keys_path == "-") {
        script_from_pipe_ = true;
        script_ = std::make_unique<KeyScript>(script_from_stream(stdin));
        script_->before_each_line([this] { log_await(); });
        return;
    }
    std::string text = options.script_text;
    if (!options.keys_path.empty()) {
        if (!read_script_file(options.keys_path, &text))
            fail("cannot read the key script " + options.keys_path);
    }
    std::string error;
    if (!KeyScript::check_text(text, &error)) fail(error);
    script_ = std::make_unique<KeyScript>(script_from_text(text));
    read_ahead();
    if (has_next_ && next_.kind == ScriptCommand::Kind::time) {
        start_time_ = next_.time;
        read_ahead();
    }
}

void HeadlessBackend::read_ahead() {
    has_next_ = !script_ended_ && script_->next(&next_);
    script_ended_ = !has_next_;
    if (has_next_ && next_.kind == ScriptCommand::Kind::time) {
        // Only a file's first command can be a time (KeyScript checks it):
        // from a pipe it comes when the game has long started.
        if (script_from_pipe_) fail("a time command works only in a key script file");
    }
}

// Carries out the timed commands that are due, in order; true if any was.
bool HeadlessBackend::run_due_timed(bool at_keyboard_poll) {
    bool ran = false;
    while (has_next_ && next_.timed && timed_command_due(next_, now_, at_keyboard_poll)) {
        const ScriptCommand command = next_;
        read_ahead();
        ran = true;
        ready_mark_ = now_;
        carry_out(command, [this](const std::string& name) { take_shot(name); });
    }
    return ran;
}

void HeadlessBackend::idle_until(GameTime deadline) {
    voice_poll();
    if (deadline <= now_) return;
    if (deadline - last_poll_ > stall_cycles) fail(no_reading_message);
    if (run_due_timed(false)) return;
    now_ = has_next_ && next_.timed ? timed_stop(next_, now_, deadline) : deadline;
    // A command at the deadline itself waits for the next keyboard poll or
    // idle, as input that comes then does in the window.
    if (now_ < deadline) run_due_timed(false);
}

void HeadlessBackend::keyboard_polled(bool) {
    // A blocking read polls on every tick it waits, so it counts as polling
    // all the while without needing a rule of its own.
    const GameTime t = now_;
    if (!polled_ || t - last_poll_ > poll_gap_cycles) polling_since_ = t;
    polled_ = true;
    last_poll_ = t;
    if (run_due_timed(true)) return;
    if (t < ready_mark_) return;  // a `wait` is running
    const GameTime start = polling_since_ > ready_mark_ ? polling_since_ : ready_mark_;
    if (t - start < ready_after_cycles) {
        if (t - ready_mark_ > stall_cycles) fail(never_ready_message);
        return;
    }
    if (key_buffer_full()) return;
    ready_mark_ = t;
    ready();
}

void HeadlessBackend::log_await() {
    log_event("await", "%s", "");
    record_command("await");
}

void HeadlessBackend::ready() {
    if (typed_ < typing_.size()) {
        type_next_character();
        return;
    }
    for (;;) {
        // A timed command waits for its game time, not for a ready moment.
        if (has_next_ && next_.timed) return;
        if (!script_from_pipe_) log_await();
        if (!has_next_ && script_from_pipe_) read_ahead();
        if (!has_next_) program_exit();
        if (next_.timed) {
            run_due_timed(true);
            return;
        }
        const ScriptCommand command = next_;
        // A pipe is read only when the game wants the next command.
        if (script_from_pipe_) {
            has_next_ = false;
        } else {
            read_ahead();
        }
        using Kind = ScriptCommand::Kind;
        if (command.kind == Kind::shot ||
            (command.kind == Kind::pad && command.pad_action != ScriptCommand::PadAction::press) ||
            (command.kind == Kind::type && command.text.empty())) {
            carry_out_plain(command);
            continue;
        }
        carry_out_plain(command);
        return;
    }
}

// A command at a ready moment: keys take the moment; a shot or a pad's
// connection is carried out and the next command read at once.
void HeadlessBackend::carry_out_plain(const ScriptCommand& command) {
    switch (command.kind) {
        case ScriptCommand::Kind::type:
            typing_ = command.text;
            typed_ = 0;
            if (!typing_.empty()) type_next_character();
            break;
        case ScriptCommand::Kind::wait:
            ready_mark_ = now_ + command.wait;
            break;
        default:
            carry_out(command, [this](const std::string& name) { take_shot(name); });
            break;
    }
}

void HeadlessBackend::type_next_character() {
    deliver(keystroke_for_character(static_cast<uint8_t>(typing_[typed_++])));
}

void HeadlessBackend::deliver(Keystroke key) {
    push_key(key.character, key.scan_code);
}

// Writes the screen as NAME.png in the screenshot directory, if there is
// one: "", or the message that says it could not be.
std::string HeadlessBackend::save_screen(const std::string& name) {
    if (options_.shots_directory.empty()) return "";
    std::vector<uint32_t> pixels(static_cast<std::size_t>(screen_width_px) * screen_height_px);
    screen_to_rgb(pixels.data());
    const std::string problem = write_png(options_.shots_directory + "/" + name + ".png",
                                          pixels.data(), screen_width_px, screen_height_px);
    return problem.empty() ? "" : "cannot write the screenshot " + name + ".png: " + problem;
}

void HeadlessBackend::take_shot(const std::string& name) {
    const std::string lost = save_screen(name);
    if (!lost.empty()) fail(lost);
    log_event("shot", "%s", name.c_str());
    record_command("shot %s", name.c_str());
}

void HeadlessBackend::speaker_changed(GameTime when, uint16_t divisor, bool sounding) {
    if (options_.speaker_trace != nullptr) {
        options_.speaker_trace->push_back(SpeakerChange{when, divisor, sounding});
    }
    if (wav_ == nullptr) return;
    render_wav_until(when);
    renderer_.change(when, divisor, sounding);
}

void HeadlessBackend::render_wav_until(GameTime when) {
    int16_t samples[wav_chunk_samples];
    const uint64_t target = SpeakerRenderer::samples_before(when);
    while (renderer_.samples_rendered() < target) {
        const uint64_t left = target - renderer_.samples_rendered();
        const std::size_t count =
            left < wav_chunk_samples ? static_cast<std::size_t>(left) : wav_chunk_samples;
        const uint64_t first = renderer_.samples_rendered();
        renderer_.render(samples, count);
        if (options_.speech != nullptr) options_.speech->mix(first, samples, count);
        wav_->append(samples, count);
    }
}

// Both last files are written whatever becomes of the other. Output that
// is lost ends an orderly run with status 1; a run already ending on a
// fatal error keeps its one line.
void HeadlessBackend::shutting_down(int status) {
    std::string lost = save_screen("exit");
    if (wav_ != nullptr) {
        render_wav_until(now_);
        if (!wav_->finish() && lost.empty())
            lost = "cannot write the sound file " + options_.wav_path + ": " + wav_->problem();
        wav_.reset();
    }
    if (!lost.empty() && status == 0) fail(lost);
}

}  // namespace

std::unique_ptr<Backend> make_headless_backend(const HeadlessOptions& options) {
    return std::make_unique<HeadlessBackend>(options);
}

}  // namespace platform
