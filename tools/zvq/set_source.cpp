/*
 * Reads a question set line by line into rounds, categories and clues, and flattens such a set
 * into one fixed order of strings. parse_question_set hands each trimmed line to a Parser, whose
 * current part and last category decide where a clue belongs, so a round line must come before its
 * categories and a category before its clues. Problems are appended to the caller's list and
 * reading goes on, so one run can report many. The set is returned even then, so the caller has to
 * look at that list to know whether it is whole.
 */
#include "set_source.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "line_breaks.h"

// The position is the phrase number that a SourceClue stores and file_order_strings writes as a
// letter, 'A' for 0 up to 'R' for 17, so moving an entry changes the output.
const char* const source_phrase_names[18] = {
    "WHAT IS",  "WHAT IS A",   "WHAT IS AN", "WHAT IS THE", "WHAT ARE", "WHAT ARE THE",
    "WHAT WAS", "WHAT WAS THE", "(none 8)",  "(none 9)",    "WHO IS",   "WHO IS THE",
    "WHO WAS",  "WHO WAS THE", "WHO ARE",    "WHO ARE THE", "WHO WERE", "WHO WERE THE",
};

const char* const decided_rule_names[8] = {"giveaway", "small",    "tense", "number",
                                           "surname",  "numbered", "short", "abbreviation"};

namespace {

constexpr int row_values[2][5] = {{100, 200, 300, 400, 500}, {200, 400, 600, 800, 1000}};

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> split_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto bar = line.find('|', start);
        // When no further bar is found the length is huge, and substr stops at the end of the
        // line. Empty fields are kept, so a trailing bar still adds a field.
        fields.push_back(trim(line.substr(start, bar - start)));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

int phrase_number(const std::string& name) {
    for (int p = 0; p < 18; ++p) {
        if (name == source_phrase_names[p]) return p;
    }
    return -1;
}

// State carried from line to line: `part` is the index into set.parts, -1 until a round line is
// read, and `line` is the number that errors are stamped with.
struct Parser {
    QuestionSetSource set;
    std::vector<SourceError>& errors;
    int part = -1;
    int line = 0;

    void error(const std::string& message) { errors.push_back({set.path, line, message}); }

    // `decided RULE [RULE...]`, the optional fifth field of a clue line.
    std::vector<std::string> decided_mark(const std::string& field) {
        std::istringstream words(field);
        std::string word;
        std::vector<std::string> rules;
        if (!(words >> word) || word != "decided") {
            error("the fifth field of a clue line is 'decided RULE...'");
            return rules;
        }
        while (words >> word) {
            const bool known =
                std::find(std::begin(decided_rule_names), std::end(decided_rule_names), word) !=
                std::end(decided_rule_names);
            if (known) {
                rules.push_back(word);
            } else {
                std::string names;
                for (const char* name : decided_rule_names) {
                    names += (names.empty() ? "" : ", ") + std::string(name);
                }
                error("'" + word + "' is not a rule to decide (" + names + ")");
            }
        }
        // A word that is no rule has been reported by now, so this fires only for the bare mark.
        if (rules.empty() && field == "decided") error("'decided' names no rule");
        return rules;
    }

    void clue_line(const std::string& text) {
        const auto fields = split_fields(text);
        if (fields.size() != 4 && fields.size() != 5) {
            // The line is dropped, so the next clue is compared with the value this one should
            // have had.
            return error("a clue line is VALUE | PHRASE | CLUE | RESPONSE [| decided RULE...]");
        }
        if (part < 0 || set.parts[part].empty()) return error("a clue before any category");
        SourceCategory& category = set.parts[part].back();
        const std::size_t row = category.clues.size();
        // The value follows from how many clues the category already holds: with two stored in
        // round 2, 600 comes next. After five, no value is expected. The final is tested first
        // because row_values has no row for it.
        const std::string expected =
            part == 2 ? "final" : row < 5 ? std::to_string(row_values[part][row]) : "";
        if (fields[0] != expected) {
            error("clue value '" + fields[0] + "' where '" + expected + "' comes next");
        }
        // A clue written without `>` is broken into the screen's lines here.
        SourceClue clue{line, phrase_number(fields[1]), break_clue(fields[2]), fields[3], {}};
        if (fields.size() == 5) clue.decided = decided_mark(fields[4]);
        if (clue.phrase < 0) error("phrase '" + fields[1] + "' is not one of the 18");
        // A leading '_' stands for the leading space of a strict number.
        if (!clue.response.empty() && clue.response[0] == '_') clue.response[0] = ' ';
        // Stored even after a wrong value or phrase, so the row count moves on and later clues are
        // still checked against their own values.
        category.clues.push_back(clue);
    }

    void statement(const std::string& text) {
        if (text == "round 1" || text == "round 2" || text == "final") {
            // The digit becomes a zero-based index: for "round 2", '2' - '1' is 1.
            const int next = text == "final" ? 2 : text[6] - '1';
            if (next != part + 1) error("'" + text + "' out of order");
            // Moves on even when out of order, so what follows is filed under the part the line
            // names.
            part = next;
        } else if (text.rfind("category ", 0) == 0) {
            if (part < 0) return error("a category before 'round 1'");
            set.parts[part].push_back({line, trim(text.substr(9)), {}});
        } else {
            clue_line(text);
        }
    }
};

}  // namespace

QuestionSetSource parse_question_set(const std::string& path, const std::string& text,
                                     std::vector<SourceError>& errors) {
    Parser parser{{path, {}}, errors};
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        // Counted before blank and '#' lines are skipped, so the numbers match the source text.
        ++parser.line;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        parser.statement(line);
    }
    const int wanted[3] = {6, 6, 1};
    const char* names[3] = {"round 1", "round 2", "final"};
    for (int p = 0; p < 3; ++p) {
        const auto& categories = parser.set.parts[p];
        if (static_cast<int>(categories.size()) != wanted[p]) {
            errors.push_back({path, 0,
                              std::string(names[p]) + " has " + std::to_string(categories.size()) +
                                  " categories, needs " + std::to_string(wanted[p])});
        }
        for (const auto& category : categories) {
            const std::size_t clues = p == 2 ? 1 : 5;
            if (category.clues.size() != clues) {
                errors.push_back({path, category.line,
                                  "category '" + category.name + "' has " +
                                      std::to_string(category.clues.size()) + " clues, needs " +
                                      std::to_string(clues)});
            }
        }
    }
    return parser.set;
}

std::vector<std::string> file_order_strings(const QuestionSetSource& set) {
    std::vector<const SourceCategory*> categories;
    for (const auto& part : set.parts) {
        for (const auto& category : part) categories.push_back(&category);
    }
    std::vector<std::string> names, clues, responses;
    std::string phrases;
    for (const auto* category : categories) {
        names.push_back(category->name);
        for (const auto& clue : category->clues) {
            clues.push_back(clue.clue);
            responses.push_back(clue.response);
            // An unknown phrase (-1) is written as 'A', which keeps one letter per clue.
            phrases += static_cast<char>('A' + (clue.phrase < 0 ? 0 : clue.phrase));
        }
    }
    std::vector<std::string> strings = names;
    strings.insert(strings.end(), clues.begin(), clues.end());
    strings.insert(strings.end(), responses.begin(), responses.end());
    strings.push_back(phrases);
    return strings;
}
