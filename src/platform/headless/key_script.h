// Key scripts for the headless run: one command a line (`key K`, `type
// TEXT`, `wait S`, `shot NAME`, `pad N`; `#` comments and blank lines
// skipped), read from a file, a string or standard input one line at a
// time. A recording adds `time HH:MM:SS.hh` (the time of day at start),
// `files flags.zv=F champs.zv=C` (the fingerprints of the game's own files
// it started from, see start_files.h) and commands carried out at a given game time (`at T key K`, `at T pad N`,
// `at T shot NAME`, `at T await`, `at T end`).
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_names.h"
#include "platform/platform.h"

namespace platform {

struct ScriptCommand {
    enum class Kind { key, type, wait, shot, pad, await, end, time, files };
    // What a pad command does with its pad.
    enum class PadAction { press, connected, disconnected };
    Kind kind = Kind::key;
    Keystroke key;      // key: the keystroke
    std::string text;   // type: the characters; shot: the file name without .png;
                        // pad connected: the pad's name; files: the fingerprints
    GameTime wait = 0;  // wait: timer cycles of game time
    int pad = 0;        // pad: its place, 1 to 3
    PadAction pad_action = PadAction::press;
    TimeOfDay time{};    // time: the time of day the run starts at
    bool timed = false;  // `at T`: carried out when game time reaches `at`
    GameTime at = 0;
};

// What a script line holds.
enum class LineKind { command, nothing, error };
// Parses one line; on error, `*error` says what is wrong with it.
LineKind parse_script_line(std::string_view line, ScriptCommand* out, std::string* error);

// The whole text of a script file; false when it cannot be read.
bool read_script_file(const std::string& path, std::string* text);

// Where the lines come from.
class ScriptLines {
 public:
    virtual ~ScriptLines() = default;
    // The next line (without its line end); false at the end.
    virtual bool next(std::string* line) = 0;
};
// All lines of a text, split at line ends.
std::unique_ptr<ScriptLines> script_from_text(const std::string& text);
// A stream read one line at a time, when the line is wanted.
std::unique_ptr<ScriptLines> script_from_stream(FILE* stream);

// How far a script has come: its start commands (a time, then the files it
// started from) come before every other.
enum class ScriptStage { start, after_time, playing };

// The commands of a script, checked line by line as they are read.
class KeyScript {
 public:
    explicit KeyScript(std::unique_ptr<ScriptLines> lines) : lines_(std::move(lines)) {}
    // The next command; false at the end of the script. A line that is not
    // a command ends the program (fatal_error, naming the line).
    bool next(ScriptCommand* command);
    // Reads the rest of the script and reports the first bad line, if any
    // (so a script file is checked before the game starts).
    // A `time` command may only come first, a `files` only first or after it.
    static bool check_text(const std::string& text, std::string* error);
    // Called before every line is read (a program feeding the script
    // through a pipe is told each time that a line is wanted).
    void before_each_line(std::function<void()> call) { before_line_ = std::move(call); }

 private:
    std::unique_ptr<ScriptLines> lines_;  // the script's source
    int line_number_ = 0;                 // lines read so far
    ScriptStage stage_ = ScriptStage::start;  // which commands may come next
    std::function<void()> before_line_;   // called before each line is read
};

}  // namespace platform
