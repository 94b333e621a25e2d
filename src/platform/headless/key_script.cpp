// Reading key scripts.
#include "platform/headless/key_script.h"

#include <cmath>
#include <cstdlib>

#include "platform/printable.h"
#include "platform/start_files.h"

namespace platform {
namespace {

// The longest wait a script may ask for: a day of game time.
constexpr double max_wait_seconds = 86400.0;

// Strips each trailing CR and LF but leaves blanks alone, because trailing blanks can be part of a
// `type` text or name the space bar. Lines from a CRLF script still end in '\r' when they get
// here, since both line sources split at '\n' only.
std::string_view trim_line_end(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Accepts plain decimals from 0 to 86400 and leaves `*out` untouched on failure. The result is
// rounded to the nearest timer cycle, so "0.5" becomes half of `pit_input_hz`.
bool parse_seconds(std::string_view text, GameTime* out) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    const std::string digits(text);
    // strtod alone would also take signs, exponents, hex, "inf", "nan" and leading blanks, so the
    // character check comes first.
    if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    char* end = nullptr;
    const double seconds = std::strtod(digits.c_str(), &end);
    // The end pointer catches what the character check lets through: "1.2.3" stops at its second
    // dot and "." converts nothing. The limit is tested before the multiplication, which keeps the
    // rounded value in range.
    if (end != digits.c_str() + digits.size() || seconds > max_wait_seconds) return false;
    *out = static_cast<GameTime>(std::llround(seconds * pit_input_hz));
    return true;
}

// The text after the command word and the one space that follows it.
std::string_view argument_of(std::string_view line, std::size_t word_end) {
    // Only one space is dropped, so "type  hi" (two spaces) yields " hi". A line that ends at the
    // word, or at the single space after it, yields an empty argument.
    return word_end + 1 < line.size() ? line.substr(word_end + 1) : std::string_view{};
}

// Keeps its own copy of the text, so the caller's string may go away. "a\n\nb" gives "a", "" and
// "b"; a final line end does not add an empty line.
class TextLines final : public ScriptLines {
 public:
    explicit TextLines(const std::string& text) : text_(text) {}
    bool next(std::string* line) override {
        if (position_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', position_);
        if (end == std::string::npos) end = text_.size();
        *line = text_.substr(position_, end - position_);
        // Steps over the line end. After a last line without one, this lands past the size, which
        // the test at the top takes as the end.
        position_ = end + 1;
        return true;
    }

 private:
    std::string text_;          // the whole script
    std::size_t position_ = 0;  // where the next line starts
};

// Reads byte by byte and stops at the line end, so it consumes nothing beyond the line asked for,
// and a call blocks until that line is complete. The stream is not closed here and must outlive
// this object.
class StreamLines final : public ScriptLines {
 public:
    explicit StreamLines(FILE* stream) : stream_(stream) {}
    bool next(std::string* line) override {
        line->clear();
        // An int, so that EOF stays distinct from the byte 0xFF.
        int c = 0;
        while ((c = std::fgetc(stream_)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
        // An empty line still counts as a line because it ended in '\n'. Text cut off by the end
        // of the stream is handed out as a last line; only an end with nothing before it returns
        // false.
        return c != EOF || !line->empty();
    }

 private:
    FILE* stream_;  // the stream the lines come from
};

}  // namespace

namespace {

// The command word and its argument: the text after the word and the one
// space that follows it.
struct Words {
    // Both views point into the line that was split and are valid only as long as it is.
    std::string_view word;
    std::string_view argument;
};

// Blanks before the word are skipped, those after the first separator are kept: "  type  hi" gives
// the word "type" and the argument " hi".
Words split_command(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return Words{};  // blanks only: no word
    std::size_t word_end = line.find_first_of(" \t", start);
    if (word_end == std::string_view::npos) word_end = line.size();
    return Words{line.substr(start, word_end - start), argument_of(line, word_end)};
}

// `N`, `N connected NAME` or `N disconnected`.
bool parse_pad(std::string_view argument, ScriptCommand* out) {
    // Relies on `out` being freshly reset: a bare `2` sets only the place and leaves `pad_action`
    // at its default, press. `2 connected My Pad` gives pad 2 and the text "My Pad", inner spaces
    // included; the name may also be empty.
    const Words words = split_command(argument);
    if (words.word.size() != 1 || words.word[0] < '1' || words.word[0] > '3') return false;
    out->pad = words.word[0] - '0';
    const std::string_view rest = trim(words.argument);
    if (rest.empty()) return true;
    const Words action = split_command(rest);
    if (action.word == "connected") {
        out->pad_action = ScriptCommand::PadAction::connected;
        out->text = std::string(trim(action.argument));
        return true;
    }
    out->pad_action = ScriptCommand::PadAction::disconnected;
    return action.word == "disconnected" && trim(action.argument).empty();
}

// Two digits from `text` at `at`, below `limit`.
bool two_digits(std::string_view text, std::size_t at, int limit, int* out) {
    // `*out` is written before the limit is tested, so it holds the value even when the result is
    // false: "60" with limit 60 stores 60 and fails.
    if (at + 2 > text.size()) return false;
    const char high = text[at];
    const char low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return false;
    *out = (high - '0') * 10 + (low - '0');
    return *out < limit;
}

// HH:MM:SS or HH:MM:SS.hh.
bool parse_time_of_day(std::string_view text, TimeOfDay* out) {
    *out = TimeOfDay{};
    // The exact length makes the fixed positions below valid to index. "07:30:05.25" gives 7, 30,
    // 5 and 25 hundredths; without the fraction the hundredths stay 0.
    if (text.size() != 8 && text.size() != 11) return false;
    if (text[2] != ':' || text[5] != ':') return false;
    if (!two_digits(text, 0, 24, &out->hours) || !two_digits(text, 3, 60, &out->minutes) ||
        !two_digits(text, 6, 60, &out->seconds))
        return false;
    if (text.size() == 8) return true;
    return text[8] == '.' && two_digits(text, 9, 100, &out->hundredths);
}

LineKind refuse(std::string* error, std::string message) {
    *error = std::move(message);
    return LineKind::error;
}

// Fills only the fields its command uses, so callers pass a reset `out`. On an error `out` may be
// partly filled and must not be used.
LineKind parse_command(std::string_view word, std::string_view argument, ScriptCommand* out,
                       std::string* error) {
    using Kind = ScriptCommand::Kind;
    if (word == "type") {
        out->kind = Kind::type;
        // Taken untrimmed, since blanks are characters to type too.
        out->text = std::string(argument);
        return LineKind::command;
    }
    if (word == "key") {
        out->kind = Kind::key;
        // A key name has no spaces, but `key` and one space then a space
        // names the space bar as well as SPACE does.
        const std::string_view name = argument == " " ? argument : trim(argument);
        if (keystroke_for_name(name, &out->key)) return LineKind::command;
        *error = "unknown key \"" + printable(name) + "\"";
        return LineKind::error;
    }
    if (word == "wait") {
        out->kind = Kind::wait;
        if (parse_seconds(trim(argument), &out->wait)) return LineKind::command;
        *error = "bad number of seconds \"" + printable(trim(argument)) + "\"";
        return LineKind::error;
    }
    if (word == "shot") {
        out->kind = Kind::shot;
        out->text = std::string(trim(argument));
        // The text becomes a file name, so an empty one is refused, as is one with a slash, which
        // would name a path through directories.
        if (!out->text.empty() && out->text.find('/') == std::string::npos)
            return LineKind::command;
        *error = "bad shot name \"" + printable(out->text) + "\"";
        return LineKind::error;
    }
    if (word == "pad") {
        out->kind = Kind::pad;
        if (parse_pad(trim(argument), out)) return LineKind::command;
        return refuse(error,
                      "bad pad command (pad 1 to 3, then nothing, connected NAME or "
                      "disconnected)");
    }
    if (word == "end" || word == "await") {
        // `await` is accepted here because timed commands are parsed by this function too;
        // parse_script_line refuses it when it stands without `at`.
        out->kind = word == "end" ? Kind::end : Kind::await;
        if (trim(argument).empty()) return LineKind::command;
        return refuse(error, std::string(word) + " takes nothing after it");
    }
    if (word == "time") {
        out->kind = Kind::time;
        if (parse_time_of_day(trim(argument), &out->time)) return LineKind::command;
        return refuse(error, "bad time of day (HH:MM:SS or HH:MM:SS.hh)");
    }
    if (word == "files") {
        out->kind = Kind::files;
        out->text = std::string(trim(argument));
        if (files_fingerprint_valid(out->text)) return LineKind::command;
        return refuse(error, "bad files command (files flags.zv=F champs.zv=C, each F and C "
                             "16 hexadecimal digits or none)");
    }
    *error = "unknown command \"" + printable(word) + "\"";
    return LineKind::error;
}

// `at T COMMAND`: a key, pad, shot, await or end at game time T.
LineKind parse_timed(std::string_view argument, ScriptCommand* out, std::string* error) {
    using Kind = ScriptCommand::Kind;
    // Splits twice: "at 2.5 key a" gives the time "2.5" and the rest "key a", which is then split
    // into its own word and argument. An `at` inside an `at` fails as an unknown command, because
    // parse_command does not know the word.
    const Words time = split_command(argument);
    GameTime at = 0;
    if (time.word.empty() || !parse_seconds(time.word, &at))
        return refuse(error, "bad game time after at");
    if (trim(time.argument).empty()) return refuse(error, "at needs a command after its time");
    // Splits the untrimmed rest, so that `key` followed by two spaces means the space bar here as
    // well.
    const Words command = split_command(time.argument);
    const LineKind kind = parse_command(command.word, command.argument, out, error);
    if (kind != LineKind::command) return kind;
    // Checked after parsing, when the kind is known; a malformed `wait` therefore reports its own
    // error rather than this one.
    if (out->kind == Kind::type || out->kind == Kind::wait || out->kind == Kind::time ||
        out->kind == Kind::files)
        return refuse(error, "at takes key, pad, shot, await or end");
    out->timed = true;
    out->at = at;
    return LineKind::command;
}

}  // namespace

LineKind parse_script_line(std::string_view raw, ScriptCommand* out, std::string* error) {
    const std::string_view line = trim_line_end(raw);
    const std::string_view bare = trim(line);
    // '#' marks a comment only as the first character after blanks, so `type #1` still types "#1".
    // `*out` is left as it was for such lines.
    if (bare.empty() || bare.front() == '#') return LineKind::nothing;
    // Splits `line` and not `bare`, whose trailing blanks are gone: `type` keeps them and `key`
    // may need one.
    const Words words = split_command(line);
    *out = ScriptCommand{};
    if (words.word == "at") return parse_timed(words.argument, out, error);
    const LineKind kind = parse_command(words.word, words.argument, out, error);
    if (kind == LineKind::command && out->kind == ScriptCommand::Kind::await)
        return refuse(error, "await comes only after at");
    return kind;
}

namespace {

// A line read in its place in the script: a `time` only before every other
// command, since the run's clock is set before the game starts, and
// `files` only before every other but a time, since they are checked then.
LineKind parse_in_place(std::string_view line, ScriptStage* stage, ScriptCommand* out,
                        std::string* error) {
    using Kind = ScriptCommand::Kind;
    const LineKind kind = parse_script_line(line, out, error);
    // Blank lines and comments leave the stage alone, so they may stand before or between the
    // start commands.
    if (kind != LineKind::command) return kind;
    // The stage moves on before the checks, which therefore look at the earlier value. Everything
    // but `time` leads to playing, `files` included, so time, files, key passes, while files then
    // time, or either of them twice, is refused.
    const ScriptStage before = *stage;
    *stage = out->kind == Kind::time ? ScriptStage::after_time : ScriptStage::playing;
    if (out->kind == Kind::time && before != ScriptStage::start)
        return refuse(error, "time comes only before every other command");
    if (out->kind == Kind::files && before == ScriptStage::playing)
        return refuse(error, "files comes only before every other command but time");
    return kind;
}

}  // namespace

// Binary mode and appending by count keep the bytes exactly as stored. On a read error `*text`
// still holds what came before it.
bool read_script_file(const std::string& path, std::string* text) {
    text->clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text->append(chunk, got);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

std::unique_ptr<ScriptLines> script_from_text(const std::string& text) {
    return std::make_unique<TextLines>(text);
}

std::unique_ptr<ScriptLines> script_from_stream(FILE* stream) {
    return std::make_unique<StreamLines>(stream);
}

bool KeyScript::next(ScriptCommand* command) {
    std::string line;
    std::string error;
    for (;;) {
        // Runs before each attempt to read, including those after a skipped line and the one that
        // finds the end.
        if (before_line_) before_line_();
        if (!lines_->next(&line)) return false;
        // Skipped lines count too, so the number in a message matches the line in the script.
        ++line_number_;
        switch (parse_in_place(line, &stage_, command, &error)) {
            case LineKind::command:
                return true;
            case LineKind::nothing:
                // Leaves only the switch; the loop goes on to the next line.
                break;
            case LineKind::error: {
                const std::string message =
                    "key script line " + std::to_string(line_number_) + ": " + error;
                fatal_error(message.c_str());
            }
        }
    }
}

// Goes through the same parse_in_place as next(), so both apply the same rules. The parsed
// commands are dropped, and `*error` is written only when the result is false.
bool KeyScript::check_text(const std::string& text, std::string* error) {
    const auto lines = script_from_text(text);
    std::string line;
    ScriptCommand command;
    std::string problem;
    // A stage of its own, starting afresh: the text must be the whole script, or its start
    // commands would be judged wrongly.
    ScriptStage stage = ScriptStage::start;
    for (int number = 1; lines->next(&line); ++number) {
        if (parse_in_place(line, &stage, &command, &problem) == LineKind::error) {
            *error = "key script line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

}  // namespace platform
