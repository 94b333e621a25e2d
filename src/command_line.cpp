// Reading the command line.
#include "command_line.h"

#include <cstring>

#include "platform/printable.h"

namespace {

// An option that takes a value: its name, the field the value goes to, and
// whether it is for a headless run only.
struct ValueOption {
    const char* name;
    std::string* (*field)(Options&);
    bool headless_only;
};

constexpr ValueOption value_options[] = {
    {"--dir", [](Options& o) { return &o.directory; }, false},
    {"--log", [](Options& o) { return &o.log_path; }, false},
    {"--preview", [](Options& o) { return &o.preview; }, false},
    {"--record", [](Options& o) { return &o.record_path; }, false},
    {"--replay", [](Options& o) { return &o.replay_path; }, false},
    {"--keys", [](Options& o) { return &o.headless_options.keys_path; }, true},
    {"--shots", [](Options& o) { return &o.headless_options.shots_directory; }, true},
    {"--wav", [](Options& o) { return &o.headless_options.wav_path; }, true},
};

const ValueOption* value_option(const char* arg) {
    for (const ValueOption& option : value_options) {
        if (std::strcmp(arg, option.name) == 0) return &option;
    }
    return nullptr;
}

// One pass over the arguments.
struct Reader {
    int argc;
    char** argv;
    CommandLine result;

    void fail(const std::string& problem) {
        result.end = CommandLineEnd::usage_error;
        result.problem = problem;
    }

    // The value of argv[*i], which may be neither missing nor empty (an
    // empty --dir must not stand for the default one).
    void take_value(const ValueOption& option, int* i) {
        if (*i + 1 >= argc) return fail(std::string(option.name) + " needs a value");
        if (argv[*i + 1][0] == '\0') return fail(std::string(option.name) + " needs a value, not \"\"");
        *option.field(result.options) = argv[++*i];
        if (option.headless_only) result.options.headless_only_given = true;
    }

    // Argument argv[*i] (and its value); result.end says whether to go on.
    void take_argument(int* i) {
        const char* arg = argv[*i];
        Options& o = result.options;
        if (std::strcmp(arg, "--help") == 0) {
            result.end = CommandLineEnd::help;
        } else if (std::strcmp(arg, "--version") == 0) {
            result.end = CommandLineEnd::version;
        } else if (std::strcmp(arg, "--fullscreen") == 0) {
            o.fullscreen = true;
        } else if (std::strcmp(arg, "--headless") == 0) {
            o.headless = true;
        } else if (std::strcmp(arg, "--no-gamepads") == 0) {
            o.gamepads = false;
        } else if (std::strcmp(arg, "--voice") == 0) {
            // "system" is no word of the game's, so the value may be left out.
            const bool system = *i + 1 < argc && std::strcmp(argv[*i + 1], "system") == 0;
            if (system) ++*i;
            o.voice = system ? Voice::system : Voice::host;
        } else if (const ValueOption* option = value_option(arg)) {
            take_value(*option, i);
        } else if (arg[0] == '-' && arg[1] != '\0') {
            // Shown as a bad key-script line is: one short line, whatever it holds.
            fail("unknown option \"" + platform::printable(arg) + "\"");
        } else {
            o.words.push_back(arg);
        }
    }

    // What the options ask for together.
    void check_combination() {
        const Options& o = result.options;
        if (o.headless_only_given && !o.headless) {
            fail("--keys, --shots and --wav need --headless");
        } else if (!o.replay_path.empty() && o.headless) {
            fail("--replay is for the window; headless, a recording is a key script (--keys)");
        }
    }
};

}  // namespace

CommandLine read_command_line(int argc, char** argv) {
    Reader reader{argc, argv, {}};
    for (int i = 1; i < argc && reader.result.end == CommandLineEnd::run; ++i) {
        reader.take_argument(&i);
    }
    if (reader.result.end == CommandLineEnd::run) reader.check_combination();
    return reader.result;
}
