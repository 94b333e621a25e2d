// The launcher: reads the command line, sets the platform up (the game
// directory, the log, the SDL window or the headless run) and starts the
// game with the bare words of the command line.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "game/main_flow.h"
#include "game/preview.h"
#include "platform/platform.h"
#include "platform/printable.h"
#include "platform/setup.h"
#include "platform/speech/espeak_synth.h"
#include "platform/speech/speech_queue.h"
#include "platform/speech/speech_track.h"
#include "platform/speech/voices.h"
#include "platform/start_files.h"

// The path from the program's directory to an installed game's data, and
// where the install put that data (for --help); launchers built for tests
// may leave them out. A development build also has the path from the
// program to the build's game directory.
#ifndef ZOLTRIVA_DATA_FROM_BIN
#define ZOLTRIVA_DATA_FROM_BIN "../share/zoltriva"
#endif
#ifndef ZOLTRIVA_INSTALLED_DATA
#define ZOLTRIVA_INSTALLED_DATA "/usr/local/share/zoltriva"
#endif
#ifdef ZOLTRIVA_BUILD_DATA_FROM_BIN
#define ZOLTRIVA_HELP_BUILD_DATA \
    "                  or else (a development build) the build's, " ZOLTRIVA_BUILD_DATA_FROM_BIN "\n"
#else
#define ZOLTRIVA_HELP_BUILD_DATA ""
#endif

// The host's voice in use, never freed (it lives as long as the process);
// held in a global as well, where a leak checker sees it, since the program
// ends from deep inside the game and main's own copy may be gone by then.
void* zoltriva_host_voice = nullptr;

namespace {

constexpr const char* usage_line =
    "usage: zoltriva [OFF] [MONO] [--dir DIR] [--fullscreen] [--log FILE] "
    "[--headless [--keys FILE] [--shots DIR] [--wav FILE]] [--preview NAME] [--help] [--version]"
    " [--record FILE] [--replay FILE] [--replay-anyway] [--no-gamepads] [--voice [system]]";

constexpr const char* help_text =
    "ZOLTRIVA! - a television quiz game for one to three players.\n"
    "\n"
    "usage: zoltriva [OFF] [MONO] [options]\n"
    "\n"
    "  OFF             start with the sound off (F9 switches it at any time)\n"
    "  MONO            the monochrome presentation\n"
    "                  (other bare words are ignored; case does not matter)\n"
    "\n"
    "  --dir DIR       the game directory (pictures, fonts, question sets,\n"
    "                  flags.zv, champs.zv); default: the installed game's\n"
    "                  data, " ZOLTRIVA_INSTALLED_DATA "\n"
    "                  (found from the program as " ZOLTRIVA_DATA_FROM_BIN ")\n"
    ZOLTRIVA_HELP_BUILD_DATA
    "                  An installed game keeps flags.zv and champs.zv in\n"
    "                  ~/.local/share/zoltriva/zoltriva/, as does a game\n"
    "                  directory that is read-only\n"
    "  --fullscreen    start in full screen (Alt+Enter or F11 toggles)\n"
    "  --log FILE      write the event log to FILE ('-' for standard output)\n"
    "  --headless      no window and no sound device: virtual time, keys from\n"
    "                  a key script, the run ends when the script does\n"
    "  --keys FILE     headless: the key script ('-' reads it from standard\n"
    "                  input, one command at a time)\n"
    "  --shots DIR     headless: where 'shot NAME' saves NAME.png; exit.png is\n"
    "                  saved there when the program ends\n"
    "  --wav FILE      headless: the speaker's sound as a WAV file\n"
    "  --preview NAME  developer aid: show one of the game's screens from a loaded\n"
    "                  question set, a key after each stage (with --headless and a\n"
    "                  key script, 'shot' takes each one). NAME is one of:\n";

// The help after the list of previews.
constexpr const char* help_text_end =
    "  --record FILE   write the game as it is played to FILE, a key script that\n"
    "                  replays it exactly (window or headless)\n"
    "  --replay FILE   window: replay a recording at its real pace; the keyboard\n"
    "                  is ignored but END (ends the replay) and F9 (sound)\n"
    "  --replay-anyway replay a recording (--replay, or headless --keys) even in a\n"
    "                  game directory whose flags.zv or champs.zv differ from\n"
    "                  those it started from (which would stop it): another game\n"
    "  --no-gamepads   no game pads (in the window, by default, pads 1 to 3 in the\n"
    "                  order they are plugged in ring in for seats 1 to 3 with\n"
    "                  any face button A, B, X, Y; headless, 'pad N' does)\n"
    "  --voice         the host reads every clue and prompt aloud (espeak-ng, in\n"
    "                  the game's own sound: F9 and OFF silence it; headless, in\n"
    "                  the --wav file). With the voice on, a clue's ring-in\n"
    "                  window opens once it has been read (headless: 0.4 s of\n"
    "                  game time a word)\n"
    "  --voice system  the lines go to speech-dispatcher instead, with your own\n"
    "                  screen reader's voice, rate and language\n"
    "  --help          this text\n"
    "  --version       the version\n"
    "\n"
    "Key scripts hold one command a line: 'key K' (a character, or SPACE ENTER\n"
    "ESC BACKSPACE TAB F1..F10 END HOME UP DOWN LEFT RIGHT), 'type TEXT',\n"
    "'wait SECONDS', 'shot NAME'; '#' starts a comment.\n"
    "'pad N' presses a face button of pad N (1 to 3). A recording adds\n"
    "'time HH:MM:SS.hh' (first: the time of day at start), 'files flags.zv=F\n"
    "champs.zv=C' (the fingerprints of the files it started from) and commands at a\n"
    "game time, carried out then without waiting: 'at T key K', 'at T pad N',\n"
    "'at T pad N connected NAME', 'at T pad N disconnected', 'at T shot NAME',\n"
    "'at T await', 'at T end'.\n"
    "\n"
    "Keys the game leaves alone: F2 says the last line again, F3 says the board\n"
    "(the categories with their open values) and the scores, or the menu shown;\n"
    "with the voice off they only write the line to the log.\n";

// Prints what the command line asked for instead of a game, or its usage
// error, and ends the program; returns the options of a game to run.
Options options_to_run(int argc, char** argv) {
    CommandLine command_line = read_command_line(argc, argv);
    switch (command_line.end) {
        case CommandLineEnd::run:
            break;
        case CommandLineEnd::help:
            std::fputs(help_text, stdout);
            std::fputs(preview_help, stdout);
            std::fputs(help_text_end, stdout);
            std::exit(0);
        case CommandLineEnd::version:
            std::printf("zoltriva %s\n", ZOLTRIVA_VERSION);
            std::exit(0);
        case CommandLineEnd::usage_error:
            std::fprintf(stderr, "zoltriva: %s; %s\n", command_line.problem.c_str(), usage_line);
            std::exit(2);
    }
    return std::move(command_line.options);
}

// Where the game's data is: beside an installed program, else (in a
// development build only) in the build. `installed` tells which.
std::string default_directory(const char* program, bool* installed) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) executable = fs::absolute(program, error);
    const fs::path data = (executable.parent_path() / ZOLTRIVA_DATA_FROM_BIN).lexically_normal();
    *installed = true;
#ifdef ZOLTRIVA_BUILD_DATA_FROM_BIN
    if (!fs::exists(data / "mono.dat", error)) {
        *installed = false;
        return (executable.parent_path() / ZOLTRIVA_BUILD_DATA_FROM_BIN).lexically_normal().string();
    }
#endif
    return data.string();
}

// The game's own files go to a per-user directory for an installed game,
// whoever runs it (root too: nothing is written under /usr), and for a
// game directory that is read-only; a game played from a writable
// directory of its own (the build's, a copy, --dir) keeps them beside its
// data.
void set_up_files(const Options& options, const char* program) {
    bool installed = false;
    const std::string directory =
        options.directory.empty() ? default_directory(program, &installed) : options.directory;
    const std::string problem = platform::directory_problem(directory);
    if (!problem.empty()) {
        platform::fatal_error(
            ("cannot use the game directory " + platform::printable(directory) + ": " + problem)
                .c_str());
    }
    platform::set_game_directory(directory);
    if (installed || !platform::directory_writable(directory)) {
        const std::string saves = platform::user_save_directory();
        if (saves.empty()) {
            platform::fatal_error("cannot make a per-user directory for flags.zv and champs.zv");
        }
        platform::set_save_directory(saves);
    }
}

// The host's voice and where its sound goes. It lives as long as the
// process: the sound device may play its samples to the very end.
struct HostVoice {
    platform::SpeechTrack track;  // headless: on the WAV file's time line
    platform::SpeechQueue queue;  // the window: for the sound device
    std::unique_ptr<platform::VoiceOutput> output;
};

// The voice's sound needs espeak-ng: without its data there is none.
void start_espeak_or_fail() {
    std::string why;
    if (!platform::start_espeak(&why)) platform::fatal_error(("--voice: " + why).c_str());
}

// The window's voice: speech-dispatcher when asked for and there, else ours.
std::unique_ptr<platform::VoiceOutput> window_voice(Voice voice, platform::SpeechQueue* queue) {
    if (voice == Voice::system) {
        std::string why;
        if (auto system = platform::make_system_voice(&why)) return system;
        std::fprintf(stderr, "zoltriva: %s; the game's own voice speaks instead\n", why.c_str());
    }
    start_espeak_or_fail();
    return platform::make_device_voice(queue);
}

std::unique_ptr<platform::Backend> make_backend(const Options& options, HostVoice* voice) {
    if (options.headless) {
        platform::HeadlessOptions headless = options.headless_options;
        const bool sound = voice != nullptr && !headless.wav_path.empty();
        if (sound) {
            start_espeak_or_fail();
            headless.speech = &voice->track;
        }
        if (voice != nullptr) voice->output = platform::make_game_time_voice(sound ? &voice->track : nullptr);
        return platform::make_headless_backend(headless);
    }
    platform::SdlOptions sdl{options.fullscreen, options.gamepads, options.replay_path};
    if (voice != nullptr) {
        voice->output = window_voice(options.voice, &voice->queue);
        sdl.speech = &voice->queue;
    }
    return platform::make_sdl_backend(sdl);
}

// A window needs a display: without one SDL would fall back to a driver
// that shows nothing, and the game would play unseen. SDL_VIDEODRIVER,
// when set, names the driver the user chose.
void check_display(const Options& options) {
    if (options.headless) return;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return;
    }
    platform::fatal_error(
        "cannot open a window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set; "
        "--headless plays without one)");
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = options_to_run(argc, argv);
    check_display(options);
    if (!options.log_path.empty() && !platform::open_log(options.log_path)) {
        platform::fatal_error(
            ("cannot create the log file " + options.log_path + ": " + std::strerror(errno))
                .c_str());
    }
    set_up_files(options, argv[0]);
    platform::set_gamepads_enabled(options.gamepads);
    platform::set_replay_from_other_files(options.replay_anyway);
    HostVoice* voice = options.voice == Voice::off ? nullptr : new HostVoice;
    zoltriva_host_voice = voice;
    std::unique_ptr<platform::Backend> backend = make_backend(options, voice);
    platform::install_backend(backend.get());
    if (voice != nullptr) platform::install_voice(voice->output.get());
    const platform::TimeOfDay start = backend->start_time_of_day();
    platform::start_clock(start);
    if (!options.record_path.empty() && !platform::start_recording(options.record_path, start)) {
        platform::fatal_error(
            ("cannot create the recording " + options.record_path + ": " + std::strerror(errno))
                .c_str());
    }
    const int word_count = static_cast<int>(options.words.size());
    if (!options.preview.empty())
        run_preview(options.preview.c_str(), word_count, options.words.data());
    run_game(word_count, options.words.data());
}
