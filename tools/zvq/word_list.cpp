/*
 * Loads an English word list, keeps the words made only of a to z, in capitals, and refuses a list
 * that fails a check of size and content. load_word_list opens a file and passes its lines through
 * word_list_from, which does the filtering, then tests the result before handing it out.
 */
#include "word_list.h"

#include <fstream>

const char* const word_list_paths[2] = {"/usr/share/dict/american-english",
                                        "/usr/share/dict/words"};

namespace {

// The edition installed by ./test holds about 64,000 such words; a list
// much smaller than that is not the one the rules were tuned on.
constexpr std::size_t least_words = 50000;

bool lower_word(const std::string& line) {
    if (line.empty()) return false;
    for (char ch : line) {
        if (ch < 'a' || ch > 'z') return false;
    }
    return true;
}

std::string upper(std::string word) {
    // Shifts each letter by a fixed distance, so the word must have passed lower_word first: a
    // character outside a to z would turn into something unrelated.
    for (char& ch : word) ch = static_cast<char>(ch - 'a' + 'A');
    return word;
}

}  // namespace

WordList word_list_from(const std::vector<std::string>& lines) {
    WordList list;
    for (const auto& line : lines) {
        if (lower_word(line)) list.words.insert(upper(line));
    }
    return list;
}

WordList load_word_list(std::string& problem, const std::string& path) {
    std::string used = path;
    std::ifstream in;
    if (used.empty()) {
        for (const char* candidate : word_list_paths) {
            in.open(candidate);
            // The first file that opens is settled on; if it then fails the check below, the next
            // path is not tried.
            if (in) {
                used = candidate;
                break;
            }
            in.clear();
        }
    } else {
        in.open(used);
    }
    const std::string install = " (install Debian's wamerican package: apt-get install wamerican)";
    if (!in) {
        problem =
            "no word list at " + (path.empty() ? std::string(word_list_paths[0]) : path) + install;
        return {};
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    WordList list = word_list_from(lines);
    static const char* const known[] = {"THE",        "STRAWBERRIES", "CRANBERRIES",
                                        "BACKGAMMON", "MILLENNIA",    "PARLIAMENT"};
    // The size is taken after filtering and with duplicates merged. The probe words are in
    // capitals because the set holds capitals.
    bool real = list.words.size() >= least_words;
    for (const char* word : known) real = real && list.has(word);
    if (!real) {
        problem = used + " is not the English word list the checker needs (" +
                  std::to_string(list.words.size()) + " lower-case words)" + install;
        return {};
    }
    return list;
}
