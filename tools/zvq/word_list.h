// The common English words the checker tries short and plural forms on:
// Debian's word list (the wamerican package), its lower-case words only, so
// names of places and people are not among them.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

struct WordList {
    // In capitals, as a player types them.
    std::unordered_set<std::string> words;

    bool has(const std::string& word) const { return words.count(word) != 0; }
};

// Where the checker looks for the list: the package's own file first.
extern const char* const word_list_paths[2];

// Words of lower-case letters only, in capitals.
WordList word_list_from(const std::vector<std::string>& lines);

// Reads the first of `word_list_paths` (or `path` when given) and checks
// that it is the real list, not a stand-in: tens of thousands of words,
// among them a handful every edition holds. On failure `problem` says what
// is wrong and how to mend it, and the list is empty.
WordList load_word_list(std::string& problem, const std::string& path = "");
