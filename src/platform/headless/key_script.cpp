// Reading key scripts.
#include "platform/headless/key_script.h"

#include <cmath>
#include <cstdlib>

#include "platform/printable.h"

namespace platform {
namespace {

// The longest wait a script may ask for: a day of game time.
constexpr double max_wait_seconds = 86400.0;

std::string_view trim_line_end(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return line;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool parse_seconds(std::string_view text, GameTime* out) {
    const std::string digits(text);
    if (digits.empty() || digits.find_first_not_of("0123456789.") != std::string::npos)
        return false;
    char* end = nullptr;
    const double seconds = std::strtod(digits.c_str(), &end);
    if (end != digits.c_str() + digits.size() || seconds > max_wait_seconds) return false;
    *out = static_cast<GameTime>(std::llround(seconds * pit_input_hz));
    return true;
}

// The text after the command word and the one space that follows it.
std::string_view argument_of(std::string_view line, std::size_t word_end) {
    return word_end + 1 < line.size() ? line.substr(word_end + 1) : std::string_view{};
}

class TextLines final : public ScriptLines {
 public:
    explicit TextLines(const std::string& text) : text_(text) {}
    bool next(std::string* line) override {
        if (position_ >= text_.size()) return false;
        std::size_t end = text_.find('\n', position_);
        if (end == std::string::npos) end = text_.size();
        *line = text_.substr(position_, end - position_);
        position_ = end + 1;
        return true;
    }

 private:
    std::string text_;          // the whole script
    std::size_t position_ = 0;  // where the next line starts
};

class StreamLines final : public ScriptLines {
 public:
    explicit StreamLines(FILE* stream) : stream_(stream) {}
    bool next(std::string* line) override {
        line->clear();
        int c = 0;
        while ((c = std::fgetc(stream_)) != EOF && c != '\n') line->push_back(static_cast<char>(c));
        return c != EOF || !line->empty();
    }

 private:
    FILE* stream_;  // the stream the lines come from
};

}  // namespace

LineKind parse_script_line(std::string_view raw, ScriptCommand* out, std::string* error) {
    const std::string_view line = trim_line_end(raw);
    const std::string_view bare = trim(line);
    if (bare.empty() || bare.front() == '#') return LineKind::nothing;
    const std::size_t start = line.find_first_not_of(" \t");
    std::size_t word_end = line.find_first_of(" \t", start);
    if (word_end == std::string_view::npos) word_end = line.size();
    const std::string_view word = line.substr(start, word_end - start);
    const std::string_view argument = argument_of(line, word_end);
    *out = ScriptCommand{};
    if (word == "type") {
        out->kind = ScriptCommand::Kind::type;
        out->text = std::string(argument);
        return LineKind::command;
    }
    if (word == "key") {
        out->kind = ScriptCommand::Kind::key;
        // A key name has no spaces, but `key` and one space then a space
        // names the space bar as well as SPACE does.
        const std::string_view name = argument == " " ? argument : trim(argument);
        if (keystroke_for_name(name, &out->key)) return LineKind::command;
        *error = "unknown key \"" + printable(name) + "\"";
        return LineKind::error;
    }
    if (word == "wait") {
        out->kind = ScriptCommand::Kind::wait;
        if (parse_seconds(trim(argument), &out->wait)) return LineKind::command;
        *error = "bad number of seconds \"" + printable(trim(argument)) + "\"";
        return LineKind::error;
    }
    if (word == "shot") {
        out->kind = ScriptCommand::Kind::shot;
        out->text = std::string(trim(argument));
        if (!out->text.empty() && out->text.find('/') == std::string::npos)
            return LineKind::command;
        *error = "bad shot name \"" + printable(out->text) + "\"";
        return LineKind::error;
    }
    *error = "unknown command \"" + printable(word) + "\"";
    return LineKind::error;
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
        if (before_line_) before_line_();
        if (!lines_->next(&line)) return false;
        ++line_number_;
        switch (parse_script_line(line, command, &error)) {
            case LineKind::command:
                return true;
            case LineKind::nothing:
                break;
            case LineKind::error: {
                const std::string message =
                    "key script line " + std::to_string(line_number_) + ": " + error;
                fatal_error(message.c_str());
            }
        }
    }
}

bool KeyScript::check_text(const std::string& text, std::string* error) {
    const auto lines = script_from_text(text);
    std::string line;
    ScriptCommand command;
    std::string problem;
    for (int number = 1; lines->next(&line); ++number) {
        if (parse_script_line(line, &command, &problem) == LineKind::error) {
            *error = "key script line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

}  // namespace platform
