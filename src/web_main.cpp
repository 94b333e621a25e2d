// The browser's launcher: the page passes its parameters as arguments (see
// www/page.js); the game's data are packed in at /game, its own files live
// in /saves, which the page keeps in the browser's lasting storage.
//
// Arguments: the game's bare words (OFF, MONO), `--time HH:MM[:SS]` to
// start the game's clock at that time of day instead of the host's (so a
// run repeats a headless one, which starts at 12:00:00), `--log -` for the
// event log on the browser's console.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/main_flow.h"
#include "platform/platform.h"
#include "platform/setup.h"

namespace {

// Where the page puts the game's data and its own files.
constexpr const char* game_directory = "/game";
constexpr const char* save_directory = "/saves";

// What the page asks for.
struct Options {
    std::vector<const char*> words;  // the bare words, for the game
    platform::TimeOfDay start_time{};
    bool start_time_given = false;
    std::string log_path;
};

// "HH:MM" or "HH:MM:SS" within a day.
bool parse_time(const char* text, platform::TimeOfDay* out) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    char rest = 0;
    const int got = std::sscanf(text, "%2d:%2d:%2d%c", &hours, &minutes, &seconds, &rest);
    if (got != 2 && got != 3) return false;
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return false;
    *out = platform::TimeOfDay{hours, minutes, seconds, 0};
    return true;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool has_value = i + 1 < argc;
        if (std::strcmp(argv[i], "--time") == 0 && has_value) {
            options.start_time_given = parse_time(argv[++i], &options.start_time);
            if (!options.start_time_given)
                platform::fatal_error("the start time must be HH:MM or HH:MM:SS");
        } else if (std::strcmp(argv[i], "--log") == 0 && has_value) {
            options.log_path = argv[++i];
        } else {
            options.words.push_back(argv[i]);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    // The page hears of every end, even one on a bad argument.
    std::unique_ptr<platform::Backend> backend = platform::make_web_backend();
    platform::install_backend(backend.get());
    platform::install_voice(platform::web_voice());
    const Options options = parse(argc, argv);
    platform::set_game_directory(game_directory);
    platform::set_save_directory(save_directory);
    if (!options.log_path.empty() && !platform::open_log(options.log_path)) {
        platform::fatal_error(("cannot create the log file " + options.log_path).c_str());
    }
    platform::start_clock(options.start_time_given ? options.start_time
                                                   : platform::host_time_of_day());
    run_game(static_cast<int>(options.words.size()), options.words.data());
}
