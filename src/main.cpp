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

// The path from the program's directory to an installed game's data, as
// the build gives it (launchers built for tests may leave it out); the
// second is the Debian package's (/usr/games to /usr/share/games/zoltriva).
#ifndef ZOLTRIVA_DATA_FROM_BIN
#define ZOLTRIVA_DATA_FROM_BIN "../share/zoltriva"
#endif
#ifndef ZOLTRIVA_DATA_FROM_PACKAGE_BIN
#define ZOLTRIVA_DATA_FROM_PACKAGE_BIN "../share/games/zoltriva"
#endif

namespace {

constexpr const char* usage_line =
    "usage: zoltriva [OFF] [MONO] [--dir DIR] [--fullscreen] [--log FILE] "
    "[--headless [--keys FILE] [--shots DIR] [--wav FILE]] [--preview NAME] [--help] [--version]"
    " [--record FILE] [--replay FILE] [--no-gamepads] [--voice [system]]";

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
    "                  data next to the program (" ZOLTRIVA_DATA_FROM_BIN
    ")\n"
    "                  or else the build's, " ZOLTRIVA_GAME_DIR
    "\n"
    "                  (when it is read-only, flags.zv and champs.zv go to\n"
    "                  ~/.local/share/zoltriva/zoltriva/)\n"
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
    "'time HH:MM:SS.hh' (first: the time of day at start) and commands at a\n"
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

// The game's data: beside an installed program (bin/../share/zoltriva, or
// games/../share/games/zoltriva), else where the build put it, so the game
// starts from anywhere.
std::string default_directory(const char* program) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) executable = fs::absolute(program, error);
    for (const char* data_from_bin : {ZOLTRIVA_DATA_FROM_BIN, ZOLTRIVA_DATA_FROM_PACKAGE_BIN}) {
        const fs::path installed = (executable.parent_path() / data_from_bin).lexically_normal();
        if (fs::exists(installed / "mono.dat", error)) return installed.string();
    }
    return ZOLTRIVA_GAME_DIR;
}

// The game's files go to a per-user directory when the game directory is
// read-only (an installed game).
void set_up_files(const Options& options, const char* program) {
    const std::string directory =
        options.directory.empty() ? default_directory(program) : options.directory;
    const std::string problem = platform::directory_problem(directory);
    if (!problem.empty()) {
        platform::fatal_error(
            ("cannot use the game directory " + platform::printable(directory) + ": " + problem)
                .c_str());
    }
    platform::set_game_directory(directory);
    if (!platform::directory_writable(directory)) {
        platform::set_save_directory(platform::user_save_directory());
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

}  // namespace

int main(int argc, char** argv) {
    const Options options = options_to_run(argc, argv);
    if (!options.log_path.empty() && !platform::open_log(options.log_path)) {
        platform::fatal_error(
            ("cannot create the log file " + options.log_path + ": " + std::strerror(errno))
                .c_str());
    }
    set_up_files(options, argv[0]);
    platform::set_gamepads_enabled(options.gamepads);
    HostVoice* voice = options.voice == Voice::off ? nullptr : new HostVoice;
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
