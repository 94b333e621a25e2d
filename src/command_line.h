// The launcher's command line: the bare words for the game and the options,
// read without printing or ending anything, so that the launcher decides
// what to do with a request for help or a usage error (and a fuzz target
// can feed it any words).
#pragma once

#include <string>
#include <vector>

#include "platform/setup.h"

// The host's voice: none, espeak-ng in the game's sound, or the user's
// speech-dispatcher.
enum class Voice { off, host, system };

// What the command line asks for.
struct Options {
    std::vector<const char*> words;  // the bare words, for the game
    std::string directory;           // empty: the default game directory
    std::string log_path;
    std::string preview;      // --preview: the screen to show instead of the game
    std::string record_path;  // --record: where the recording goes
    std::string replay_path;  // --replay: the recording the window replays
    Voice voice = Voice::off;  // --voice [system]
    bool gamepads = true;
    bool fullscreen = false;
    bool headless = false;
    bool headless_only_given = false;  // --keys, --shots or --wav
    platform::HeadlessOptions headless_options;
};

// What reading the command line came to.
enum class CommandLineEnd {
    run,          // play (or preview) with these options
    help,         // --help: print the help, status 0
    version,      // --version: print the version, status 0
    usage_error,  // `problem` says what is wrong: status 2
};

struct CommandLine {
    CommandLineEnd end = CommandLineEnd::run;
    Options options;
    std::string problem;  // for a usage error: what is wrong, in a few words
};

// Reads argv[1] .. argv[argc - 1]; the words point into argv.
CommandLine read_command_line(int argc, char** argv);
