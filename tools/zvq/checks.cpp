/*
 * Checks one question set by walking its three parts, each category before its clues, and then
 * encoding the whole set to test its size. A Checker holds references to the caller's set, index
 * and error list; a problem is appended to the list and the walk goes on, so one run can report
 * many. The index is filled along the way, so sets that are to be compared must share it, and
 * their order decides which one is reported as the repeat. The width helpers repeat the arithmetic
 * of the drawing code and have to change with it.
 */
#include "checks.h"

#include <algorithm>

#include "editor_rules.h"
#include "encoder.h"
#include "line_breaks.h"
#include "platform/platform.h"
#include "questions/question_data.h"

namespace {

constexpr int screen_width = platform::screen_width_px;
// The message in response_markup spells this number out, so both must change together.
constexpr int max_typed_characters = 34;
// The leading spaces are part of the measured header: ten of them take 40 pixels, so "$100" with
// its spaces adds 40 + 36 = 76.
constexpr const char* value_labels[2][5] = {
    {"          $100", "          $200", "          $300", "          $400", "          $500"},
    {"          $200", "          $400", "          $600", "          $800", "          $1000"},
};

struct Checker {
    const QuestionSetSource& set;
    CrossSetIndex& index;
    std::vector<SourceError>& errors;
    const WordList* words;

    void error(int line, const std::string& message) { errors.push_back({set.path, line, message}); }

    void alphabet(int line, const std::string& what, const std::string& text) {
        for (char ch : text) {
            int row = 0, code = 0;
            if (!find_code(ch, row, code)) {
                error(line, what + ": character '" + std::string(1, ch) + "' is not in the alphabet");
            }
        }
    }

    void length(int line, const std::string& what, const std::string& text, std::size_t most) {
        if (text.size() > most) {
            error(line, what + " has " + std::to_string(text.size()) + " characters (at most " +
                            std::to_string(most) + ")");
        }
    }

    void fits(int line, const std::string& what, const std::string& text, int width) {
        const int w = clue_text_width(text);
        if (w > width) {
            error(line, what + " '" + text + "' is " + std::to_string(w) + " pixels wide (at most " +
                            std::to_string(width) + ")");
        }
    }

    void once(SeenTexts& seen, int line, const std::string& what, const std::string& key) {
        // emplace leaves an existing entry alone, so the path of the first set to use a text
        // stays, and a third use is still reported against the first.
        const auto [it, fresh] = seen.emplace(key, set.path);
        if (fresh) return;
        error(line, what + " '" + key + "' is also in " +
                        (it->second == set.path ? "this set" : it->second));
    }

    void category(int part, const SourceCategory& c);
    void clue(const SourceCategory& c, const SourceClue& q);
    void response_markup(const SourceClue& q);
};

std::string upper(std::string text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return text;
}

// The capitals and digits a player must type for a form.
std::string required(const std::string& form) {
    // Small letters, spaces and marks are dropped, so "the SUN" and "SUN" both give "SUN".
    std::string keys;
    for (char ch : form) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) keys += ch;
    }
    return keys;
}

void Checker::category(int part, const SourceCategory& c) {
    alphabet(c.line, "category", c.name);
    length(c.line, "category", c.name, category_bytes - 1);
    // A name is a board label, then an optional '~' and long name, and '>' breaks the label in
    // two: "SCIENCE>& NATURE~Science and Nature". With no '~' find gives npos and substr keeps the
    // whole name.
    const std::string label = c.name.substr(0, c.name.find('~'));
    const auto split_at = label.find('>');
    const std::string first = label.substr(0, split_at);
    // Parts 0 and 1 are the board rounds and pick their row of value_labels. Part 2, the final,
    // has no label on the board and no row there.
    if (part < 2) {
        for (const auto& line : {first, split_at == std::string::npos
                                            ? std::string()
                                            : label.substr(split_at + 1)}) {
            if (!board_label_line_fits(line)) {
                error(c.line, "board label line '" + line + "' does not fit its column");
            }
        }
        for (const char* value : value_labels[part]) {
            fits(c.line, "clue screen header", long_name(c.name) + value, screen_width);
        }
    } else {
        fits(c.line, "final category header", "FINAL CATEGORY:  " + upper(long_name(c.name)),
             screen_width - 1);
    }
    // The whole name is the key, label and markup included, so the same long name under another
    // label does not count as a repeat.
    once(index.categories, c.line, "category", c.name);
}

void Checker::clue(const SourceCategory& c, const SourceClue& q) {
    alphabet(q.line, "clue", q.clue);
    alphabet(q.line, "response", q.response);
    length(q.line, "clue", q.clue, clue_bytes - 1);
    length(q.line, "response", q.response, response_bytes - 1);
    for (const auto& line : split(q.clue, '>')) fits(q.line, "clue line", line, screen_width);
    // A '>' at the very end starts no line.
    const auto breaks = std::count(q.clue.begin(), q.clue.end(), '>');
    // "A>B" has one break and two lines; "A>B>" has two breaks and still two lines. An empty clue
    // counts as one.
    const auto lines = breaks + 1 - (!q.clue.empty() && q.clue.back() == '>' ? 1 : 0);
    if (lines > clue_screen_lines) {
        error(q.line, "the clue has " + std::to_string(lines) +
                          " lines; the clue screen has room for " +
                          std::to_string(clue_screen_lines) + " above the responder's name");
    }
    // A negative phrase means there is none, and it must not be used as an index.
    if (q.phrase >= 0) {
        fits(q.line, "correct question phrase", std::string(source_phrase_names[q.phrase]) + " ",
             screen_width);
    }
    fits(q.line, "correct question", shown_response(q.response) + "?", screen_width);
    response_markup(q);
    once(index.clues, q.line, "clue", q.clue);
    // Responses are compared by what must be typed for their first form, so different small
    // letters or other forms do not hide a repeat. split returns at least one part, so [0] exists
    // even for an empty response.
    once(index.responses, q.line, "response", required(split(q.response, '~')[0]));
    check_editor_rules(set.path, c, q, words, errors);
}

// The first significant character of a form: a capital, a digit, or 0.
char first_significant(const std::string& form) {
    for (char ch : form) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
    }
    return '\0';
}

void Checker::response_markup(const SourceClue& q) {
    const auto forms = split(q.response, '~');
    for (std::size_t k = 1; k < forms.size(); ++k) {
        // The judging sets the strict flag afresh only after a number that
        // did not match; a form that failed on a letter leaves it as it was.
        const char before = first_significant(forms[k - 1]);
        // "TEN~ 10" is reported because the form before the strict one starts with a letter, while
        // " 10~TEN" passes. A form with no capital or digit gives 0 here and is treated like
        // letters.
        if (!forms[k].empty() && forms[k][0] == ' ' && !(before >= '0' && before <= '9')) {
            error(q.line, "a strict number after a form of letters is not strict: put it first");
        }
    }
    for (const auto& form : forms) {
        const bool strict = !form.empty() && form[0] == ' ';
        const std::string keys = required(form);
        // This also catches a '~' at the end, which split turns into an empty last form, and a
        // form written in small letters only.
        if (keys.empty()) {
            error(q.line, "a response form with nothing to type accepts any response");
        } else if (keys.size() > max_typed_characters) {
            error(q.line, "a response form needs " + std::to_string(keys.size()) +
                              " typed characters (at most 34)");
        }
        if (strict && (form.size() < 2 || form[1] < '0' || form[1] > '9')) {
            error(q.line, "a strict form (leading space) must start with a number");
        }
        if (form.find("  ") != std::string::npos || (!strict && !form.empty() && form[0] == ' ') ||
            (!form.empty() && form.back() == ' ')) {
            error(q.line, "stray spaces in the response form '" + form + "'");
        }
    }
}

}  // namespace

std::string long_name(const std::string& name) {
    const auto tilde = name.find('~');
    std::string text = tilde == std::string::npos ? name : name.substr(tilde + 1);
    for (char& ch : text) {
        if (ch == '>') ch = ' ';
    }
    return text;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        // When no separator is left, at is npos and the count runs past the end, so substr takes
        // the rest. Text ending in a separator gives an empty last part, and empty text gives one
        // empty part.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

int clue_text_width(const std::string& text) {
    int width = 0;
    for (char ch : text) width += ch == ' ' ? 4 : 9;
    return width;
}

// Follows the steps of draw_label_line in tools/zvart/render.cpp without drawing. "MONTHS" has w =
// 45, so x = 3 - 1 = 2 and no budget; five steps of 7 put the last glyph at 37, it ends at 43, and
// the line fits.
bool board_label_line_fits(const std::string& line) {
    const auto is_wide = [](char ch) { return ch == 'T' || ch == 'M' || ch == 'N' || ch == 'Y'; };
    const int n = static_cast<int>(line.size());
    int w = 6 * n;
    for (char ch : line) w += is_wide(ch) ? 1 : 0;
    const int gap = n < 7 ? 2 : 1;
    if (n < 7) w += n;
    // Relative to the column's left edge (pixel 16 + 48c); the menu copy is
    // drawn one pixel further left.
    const int x = 3 + (42 - w) / 2;
    int budget = w <= 43 ? 44 - w : 0;
    int last = x;  // where the last glyph is drawn
    for (int k = 1; k < n; ++k) {
        last += gap + 5;
        // Looks at the letter before, as the extra pixel follows a wide letter; one after the last
        // letter would not move any glyph.
        if (is_wide(line[k - 1]) && --budget >= 0) last += 1;
    }
    const int last_glyph_end = last + 6;
    // x - 1 is the start of the menu copy, which must not leave the column on the left, while the
    // board copy reaches furthest right.
    return n == 0 || (x - 1 >= 0 && last_glyph_end <= 48);
}

std::string shown_response(const std::string& response) {
    std::string shown;
    // Skips the leading space that marks a strict form, then reads the first form only: '+the
    // "SUN~SOL' is shown as "THE SUN".
    std::size_t i = response.empty() || response[0] != ' ' ? 0 : 1;
    while (i < response.size() && response[i] != '~') {
        if (response[i] == '+') ++i;
        if (i < response.size() && response[i] == '"') ++i;
        // A mark at the very end has no character after it, so there is nothing more to read.
        if (i >= response.size()) break;
        const char ch = response[i++];
        shown += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    return shown;
}

void check_question_set(const QuestionSetSource& set, CrossSetIndex& index,
                        std::vector<SourceError>& errors, const WordList* words) {
    Checker checker{set, index, errors, words};
    for (int part = 0; part < 3; ++part) {
        for (const auto& category : set.parts[part]) {
            checker.category(part, category);
            for (const auto& clue : category.clues) checker.clue(category, clue);
        }
    }
    const auto bytes = encode_strings(file_order_strings(set));
    if (bytes.size() > question_file_max_bytes) {
        errors.push_back({set.path, 0,
                          "compiled set is " + std::to_string(bytes.size()) +
                              " bytes (at most 5000)"});
    }
}
