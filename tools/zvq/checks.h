// What the checker holds a question set to: every text in the game's
// alphabet and within its length, every line fitting where the game draws
// it, well-formed responses, a compiled size within the game's read, and no
// category, clue or response taken again from another set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "set_source.h"
#include "word_list.h"

// Where a text was first seen, for the checks across sets.
using SeenTexts = std::map<std::string, std::string>;

struct CrossSetIndex {
    SeenTexts categories;
    SeenTexts clues;
    SeenTexts responses;
};

// Checks one set; `index` remembers its texts for the sets checked after it.
// `words`, Debian's word list, serves the editor's rules that try common
// words (short forms, the number of the last word); without it they are left
// out, as the build leaves them (it stops on errors only).
void check_question_set(const QuestionSetSource& set, CrossSetIndex& index,
                        std::vector<SourceError>& errors, const WordList* words = nullptr);

// The game's width rules, shared by the checks and their tests.
// Game font 0 at the clue screen's pitch: 9 pixels a character, 4 a space.
int clue_text_width(const std::string& text);
// Whether a board label line fits its 48-pixel column, on the board and in
// the bottom menu.
bool board_label_line_fits(const std::string& line);
// A category's long name as the clue screen shows it: what follows its `~`
// (the whole name without one), a `>` read as a space.
std::string long_name(const std::string& name);
// The parts of `text` between its `separator`s: a response's forms ('~'),
// a clue's lines ('>').
std::vector<std::string> split(const std::string& text, char separator);
// The correct question's response line as the game shows it (without "?").
std::string shown_response(const std::string& response);
