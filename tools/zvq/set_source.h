// A question set as written in its source file (docs/question-sets.md).
#pragma once

#include <string>
#include <vector>

struct SourceClue {
    int line = 0;
    int phrase = -1;  // 0..17
    std::string clue;
    std::string response;
    // The editor's rules the line's mark keeps on purpose (`decided giveaway`,
    // `decided small`, `decided tense`...); the compiled set never sees them.
    std::vector<std::string> decided;
};

struct SourceCategory {
    int line = 0;
    std::string name;
    std::vector<SourceClue> clues;
};

struct QuestionSetSource {
    std::string path;
    // Round 1, round 2 (six each) and the final (one).
    std::vector<SourceCategory> parts[3];
};

// A problem found in a source, with its place.
struct SourceError {
    std::string path;
    int line;
    std::string message;
    // A warning is an editor's rule for a person to decide; it never stops a
    // build (see `zvq check --strict`).
    bool warning = false;
};

// The rules a clue line's mark may name.
extern const char* const decided_rule_names[8];

// The eighteen question phrases as written in sources (without the trailing
// space); the two empty ones have placeholder names.
extern const char* const source_phrase_names[18];

// Reads `path`; problems of form (unknown statements, missing parts, wrong
// values, unknown phrases) are added to `errors`.
QuestionSetSource parse_question_set(const std::string& path, const std::string& text,
                                     std::vector<SourceError>& errors);

// The 136 strings of the file order: 13 category names, 61 clues, 61
// responses, the phrase letters.
std::vector<std::string> file_order_strings(const QuestionSetSource& set);
