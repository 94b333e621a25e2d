#include "editor_rules.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "checks.h"

namespace {

constexpr std::size_t give_away_least_letters = 4;
// How many words may stand between THIS (or THESE) and its verb: "THIS
// OUTLAW OF SHERWOOD FOREST ROBBED".
constexpr std::size_t subject_most_words = 4;

bool is_alnum(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) != 0;
}
bool is_capital(char ch) {
    return ch >= 'A' && ch <= 'Z';
}
bool is_small(char ch) {
    return ch >= 'a' && ch <= 'z';
}

std::string upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// A text's words, split on anything not a letter or digit; each with what
// stands between it and the word before, and the character after it.
struct Word {
    std::string text;
    std::string gap;
    char after;

    // Joined to the word before by blanks or a line break only.
    bool plain_gap() const {
        return !gap.empty() && gap.find_first_not_of(" >") == std::string::npos;
    }
    bool after_hyphen() const { return !gap.empty() && gap.back() == '-'; }
};

std::vector<Word> words_of(const std::string& text) {
    std::vector<Word> words;
    std::size_t i = 0;
    std::size_t last_end = 0;
    while (i < text.size()) {
        if (!is_alnum(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_alnum(text[i])) ++i;
        words.push_back({text.substr(start, i - start), text.substr(last_end, start - last_end),
                         i < text.size() ? text[i] : '\0'});
        last_end = i;
    }
    return words;
}

bool begins_with(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

template <std::size_t N>
bool one_of(const std::string& word, const char* const (&list)[N]) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// I to XXXIX: regnal numbers, popes and the like.
bool is_roman_numeral(const std::string& word) {
    static const char* const units[] = {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"};
    for (int tens = 0; tens <= 3; ++tens) {
        for (const char* unit : units) {
            if (tens == 0 && *unit == '\0') continue;
            if (word == std::string(static_cast<std::size_t>(tens), 'x') + unit) return true;
        }
    }
    return false;
}

// A past verb other than WAS, WERE, DID and HAD, where it follows the
// clue's subject: a pronoun, or THIS/THESE and one to four words with no
// punctuation between. A word in -ED counts after THIS only when the clue
// asks for a person, where it is seldom an adjective ("THIS BIG SPOTTED
// CAT" is not a past).
std::string past_after_subject(const std::vector<Word>& words, bool asks_who) {
    // Simple pasts that are not also participles ("BUILT IN 1880" is not here).
    static const char* const plain_pasts[] = {
        "AROSE", "ATE",  "BECAME", "BEGAN",  "BLEW",  "BROKE", "CAME", "CHOSE", "DRANK",  "DREW",
        "DROVE", "FELL", "FLEW",   "FORGOT", "FROZE", "GAVE",  "GREW", "KNEW",  "RAN",    "RANG",
        "RODE",  "ROSE", "SANG",   "SANK",   "SAW",   "SHOOK", "SLEW", "SPOKE", "SPRANG", "SPUN",
        "STOLE", "SWAM", "SWORE",  "THREW",  "TOOK",  "TORE",  "WENT", "WORE",  "WROTE"};
    static const char* const pronouns[] = {"HE", "SHE", "IT", "THEY"};
    for (std::size_t k = 1; k < words.size(); ++k) {
        const std::string& w = words[k].text;
        const bool ed =
            w.size() > 3 && w.compare(w.size() - 2, 2, "ED") == 0 && !words[k].after_hyphen();
        if ((!ed && !one_of(w, plain_pasts)) || !words[k].plain_gap()) continue;
        if (one_of(words[k - 1].text, pronouns)) return w;
        if (ed && !asks_who) continue;
        for (std::size_t back = 2; back <= subject_most_words + 1 && back <= k; ++back) {
            if (!words[k - back + 1].plain_gap()) break;
            const std::string& subject = words[k - back].text;
            if (subject == "THIS" || subject == "THESE") return w;
        }
    }
    return "";
}

}  // namespace

std::vector<std::string> give_away_words(const std::string& category_name, const SourceClue& clue) {
    std::vector<Word> shown = words_of(upper(clue.clue));
    for (auto& w : words_of(upper(long_name(category_name)))) shown.push_back(w);
    std::vector<std::string> found;
    for (const auto& word : words_of(split(clue.response, '~')[0])) {
        std::string typed;
        for (char ch : word.text) {
            if (!is_small(ch)) typed += ch;
        }
        const auto letters =
            static_cast<std::size_t>(std::count_if(typed.begin(), typed.end(), is_capital));
        if (letters < give_away_least_letters) continue;
        // A word ending in a vowel also shows in a longer word built on the
        // rest of it: GONDOLA in GONDOLIERS.
        const bool vowel_end = letters > give_away_least_letters &&
                               std::string("AEIOUY").find(typed.back()) != std::string::npos;
        const std::string stem = vowel_end ? typed.substr(0, typed.size() - 1) : typed;
        const bool stands = std::any_of(shown.begin(), shown.end(), [&](const Word& w) {
            return begins_with(w.text, typed) ||
                   (w.text.size() > typed.size() && begins_with(w.text, stem));
        });
        if (stands && std::find(found.begin(), found.end(), typed) == found.end()) {
            found.push_back(typed);
        }
    }
    return found;
}

std::vector<std::string> optional_distinctions(const std::string& response) {
    static const char* const distinguishing[] = {"jr",     "junior", "sr",
                                                 "senior", "elder",  "younger"};
    std::vector<std::string> found;
    const auto note = [&](const std::string& part) {
        if (std::find(found.begin(), found.end(), part) == found.end()) found.push_back(part);
    };
    for (const auto& form : split(response, '~')) {
        const auto words = words_of(form);
        for (std::size_t k = 0; k < words.size(); ++k) {
            const std::string& w = words[k].text;
            if (!std::all_of(w.begin(), w.end(), is_small)) continue;
            // A letter with a full stop is an initial (i.m. PEI), not a numeral.
            if (is_roman_numeral(w) && words[k].after != '.') note(w);
            if (one_of(w, distinguishing)) note(w);
            if (w == "the" && k + 1 < words.size() && words[k + 1].text == "great") {
                note("the great");
            }
        }
    }
    return found;
}

std::string past_tense_sign(int phrase, const std::string& clue) {
    if (phrase < 0 || phrase >= static_cast<int>(std::size(source_phrase_names))) return "";
    // The phrase's own words say its tense and whom it asks for.
    const auto phrase_words = words_of(source_phrase_names[phrase]);
    const bool present =
        phrase_words.size() >= 2 && (phrase_words[1].text == "IS" || phrase_words[1].text == "ARE");
    if (!present) return "";
    const bool asks_who = phrase_words[0].text == "WHO";
    static const char* const past_auxiliaries[] = {"WAS", "WERE", "DID", "HAD"};
    static const char* const present_finite[] = {"IS", "ARE", "HAS", "HAVE", "DOES", "DO"};
    const auto words = words_of(upper(clue));
    for (const auto& w : words) {
        if (one_of(w.text, present_finite)) return "";
    }
    for (const auto& w : words) {
        if (one_of(w.text, past_auxiliaries)) return w.text;
    }
    return past_after_subject(words, asks_who);
}

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

void check_editor_rules(const std::string& path, const SourceCategory& category,
                        const SourceClue& clue, std::vector<SourceError>& problems) {
    const auto decided = [&](const char* rule) {
        return std::find(clue.decided.begin(), clue.decided.end(), rule) != clue.decided.end();
    };
    const auto report = [&](const char* rule, bool found, bool warning, const std::string& text) {
        if (found && !decided(rule)) problems.push_back({path, clue.line, text, warning});
        if (!found && decided(rule)) {
            problems.push_back({path, clue.line,
                                std::string("nothing to decide: no ") + rule +
                                    " finding on this line, so drop 'decided " + rule + "'"});
        }
    };
    const auto give_aways = give_away_words(category.name, clue);
    report("giveaway", !give_aways.empty(), false,
           "give-away: " + joined(give_aways) +
               " of the response stands in the clue or the category name (mark deliberate "
               "wordplay 'decided giveaway')");
    const auto small = optional_distinctions(clue.response);
    report("small", !small.empty(), true,
           "the response holds '" + joined(small) +
               "' in small letters, so a near miss without it is accepted (write it in capitals, "
               "or mark 'decided small')");
    const auto past = clue.phrase < 0 ? std::string() : past_tense_sign(clue.phrase, clue.clue);
    report("tense", !past.empty(), true,
           "the phrase '" + std::string(clue.phrase < 0 ? "" : source_phrase_names[clue.phrase]) +
               "' is present but the clue reads in the past (" + past +
               "): use the past phrase, or mark 'decided tense' for what still exists");
}
