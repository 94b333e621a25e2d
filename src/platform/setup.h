// Starting the platform: what the launcher (main.cpp) and the tests do
// before the game runs, and the two backends' construction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

class SpeechQueue;
class SpeechTrack;

// ---- Files -------------------------------------------------------------------------

// The directory the game reads its pictures, fonts and question sets from.
void set_game_directory(const std::string& directory);
// Where the game writes its own files ("flags.zv", "champs.zv"); reads look
// there first. Empty (the default) means the game directory itself.
void set_save_directory(const std::string& directory);
const std::string& game_directory();
// True when files can be created in `directory`.
bool directory_writable(const std::string& directory);
// What is wrong with `directory` as the game directory ("No such file or
// directory", "not a directory", "File name too long"), "" when nothing.
std::string directory_problem(const std::string& directory);

// ---- The event log -----------------------------------------------------------------

// Writes the event log to `path` ("-" for standard output); false when the
// file cannot be created.
bool open_log(const std::string& path);
// Appends every log line to `*sink` as well (nullptr stops it).
void capture_log(std::string* sink);
void close_log();

// ---- The host's voice ----------------------------------------------------------------

// Where the lines the game says go besides the log: a voice that reads them
// aloud, or the page's live region for a screen reader.
class VoiceOutput {
 public:
    virtual ~VoiceOutput() = default;
    // A line to read once those before it have been read.
    virtual void speak(const std::string& text) = 0;
    // Drops the line being read and those waiting (a line said again
    // comes at once).
    virtual void hush() = 0;
    // True while a line is being read or waits to be.
    virtual bool reading() = 0;
    // The game's sound switch: the voice is heard only while it is on.
    virtual void set_audible(bool audible) = 0;
};
// The voice in use; nullptr (the default) leaves the lines to the log.
void install_voice(VoiceOutput* voice);
// The last line said (empty before the first), and what F3 says now.
const std::string& last_said();
const std::string& said_on_request();
// The keys the game leaves alone that the voice takes: F2 says the last
// line again, F3 what is on request.
inline constexpr uint8_t say_again_scan_code = 0x3C;
inline constexpr uint8_t say_on_request_scan_code = 0x3D;

// ---- Pads and recordings -----------------------------------------------------------

// Pads on (the default) or off altogether.
void set_gamepads_enabled(bool enabled);
// Writes the game from now on to `path` as a key script that replays it:
// the time of day at start, then every key with the game time at which it
// reached the game's keyboard buffer (headless, the moment the script
// delivered it), every pad event, every screenshot, the end. False when the
// file cannot be created.
bool start_recording(const std::string& path, const TimeOfDay& start);

// ---- The clock -----------------------------------------------------------------------

// Sets the program's own time of day, and the BIOS tick count that goes with
// it, as of the backend's time now.
void start_clock(const TimeOfDay& time_of_day);
// The host's local time of day, read once for start_clock.
TimeOfDay host_time_of_day();

// ---- Ending ------------------------------------------------------------------------

// What finally ends the process once the log and the backend are closed:
// std::exit by default. Tests put in a handler that throws instead; a
// handler that returns is followed by std::exit.
using ExitHandler = void (*)(int status);
void set_exit_handler(ExitHandler handler);

// Puts every part of the platform back as at start-up: cleared screen and
// text mode, timer at 18.2 ticks a second, no hook, empty key buffer, files
// closed, no log, the default backend (a virtual clock with no keys).
void reset_platform();

// ---- Backends ------------------------------------------------------------------------

// One change of the speaker, as the backend was told of it.
struct SpeakerChange {
    GameTime when;
    uint16_t divisor;
    bool sounding;
    bool operator==(const SpeakerChange&) const = default;
};

// The headless run: virtual time, a key script, screenshots, a WAV file.
struct HeadlessOptions {
    // The key script's file, "-" for standard input, or empty to use
    // `script_text` instead.
    std::string keys_path;
    std::string script_text;
    // Where `shot` commands and the final "exit.png" go; empty for none.
    std::string shots_directory;
    // The speaker's sound as a WAV file; empty for none.
    std::string wav_path;
    // When given, every speaker change is appended here (for tests).
    std::vector<SpeakerChange>* speaker_trace = nullptr;
    // The host's voice, mixed into the WAV file; none when not given.
    SpeechTrack* speech = nullptr;
};
// Fails (fatal_error) when the key script cannot be read or holds a line
// that is not a command.
std::unique_ptr<Backend> make_headless_backend(const HeadlessOptions& options);

// The SDL window with its audio device.
struct SdlOptions {
    bool fullscreen = false;
    bool gamepads = true;     // follow SDL's game controllers as ring-in buttons
    std::string replay_path;  // a recording to replay at its real pace, or empty
    SpeechQueue* speech = nullptr;  // the host's voice, played beside the speaker
};
// Fails (fatal_error) when no window can be opened; without an audio
// device the game runs silently.
std::unique_ptr<Backend> make_sdl_backend(const SdlOptions& options);
// A per-user directory for the game's own files, for when the game
// directory is read-only (created when missing; empty on failure).
std::string user_save_directory();

// The browser page (built with emscripten only): the canvas, the page's
// keys and audio node, the game clock standing still while the tab is
// hidden, the game's own files copied to lasting storage after each change.
std::unique_ptr<Backend> make_web_backend();
// The page's voice: its live region always, speech when the page's voice
// is switched on.
VoiceOutput* web_voice();

}  // namespace platform
