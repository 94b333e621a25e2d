#include "editor_rules.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "checks.h"
#include "form_rules.h"
#include "rule_text.h"

namespace {

constexpr std::size_t give_away_least_letters = 4;
// A piece that ends a clue word and begins a response word (or the other way
// round) counts from this many letters: CROSS of ACROSS in CROSSWORD.
constexpr std::size_t give_away_least_overlap = 5;
// How many words may stand between THIS (or THESE) and its verb: "THIS
// OUTLAW OF SHERWOOD FOREST ROBBED".
constexpr std::size_t subject_most_words = 4;

bool is_alnum(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) != 0;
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
    // A word in -ED that may be a past; after a hyphen it ends a compound
    // adjective (RED-HAIRED).
    bool ends_in_ed() const { return text.size() > 3 && text.ends_with("ED") && !after_hyphen(); }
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

// The words a player sees beside the clue: the clue's and the category's
// long name's.
std::vector<Word> shown_words(const std::string& category_name, const SourceClue& clue) {
    std::vector<Word> shown = words_of(upper(clue.clue));
    for (auto& w : words_of(upper(long_name(category_name)))) shown.push_back(w);
    return shown;
}

// The words of every form of a response, taken as typed (their capitals and
// digits: louis-camille MAILLARD gives MAILLARD, TYRANNOSAURus TYRANNOSAUR).
std::vector<std::string> typed_words(const std::string& response) {
    std::vector<std::string> found;
    for (const auto& form : split(response, '~')) {
        for (const auto& word : words_of(form)) {
            std::string typed;
            for (char ch : word.text) {
                if (!is_small(ch)) typed += ch;
            }
            if (!typed.empty()) note(found, typed);
        }
    }
    return found;
}

// Simple pasts that are not also participles ("BUILT IN 1880" is not here).
const char* const plain_pasts[] = {
    "AROSE", "ATE",  "BECAME", "BEGAN",  "BLEW",  "BROKE", "CAME", "CHOSE", "DRANK",  "DREW",
    "DROVE", "FELL", "FLEW",   "FORGOT", "FROZE", "GAVE",  "GREW", "KNEW",  "RAN",    "RANG",
    "RODE",  "ROSE", "SANG",   "SANK",   "SAW",   "SHOOK", "SLEW", "SPOKE", "SPRANG", "SPUN",
    "STOLE", "SWAM", "SWORE",  "THREW",  "TOOK",  "TORE",  "WENT", "WORE",  "WROTE"};
const char* const present_finite[] = {"IS", "ARE", "HAS", "HAVE", "DOES", "DO"};

// A past verb other than WAS, WERE, DID and HAD, where it follows the
// clue's subject: a pronoun, or THIS/THESE and one to four words with no
// punctuation between. A word in -ED counts after THIS only when the clue
// asks for a person, where it is seldom an adjective ("THIS BIG SPOTTED
// CAT" is not a past).
std::string past_after_subject(const std::vector<Word>& words, bool asks_who) {
    static const char* const pronouns[] = {"HE", "SHE", "IT", "THEY"};
    for (std::size_t k = 1; k < words.size(); ++k) {
        const std::string& w = words[k].text;
        const bool ed = words[k].ends_in_ed();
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

// A past verb anywhere in a clue: a simple past, or a verb in -ED with its
// object after it (CREATED THIS DETECTIVE); NAMED and CALLED name more often
// than they tell.
std::string past_anywhere(const std::vector<Word>& words) {
    static const char* const objects[] = {"THIS", "THESE", "HIM", "HER", "THEM", "A", "AN", "THE"};
    static const char* const naming[] = {"NAMED", "CALLED"};
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k].text;
        if (one_of(w, plain_pasts)) return w;
        if (words[k].ends_in_ed() && !one_of(w, naming) && k + 1 < words.size() &&
            words[k + 1].plain_gap() && one_of(words[k + 1].text, objects)) {
            return w;
        }
    }
    return "";
}

}  // namespace

std::vector<std::string> give_away_words(const std::string& category_name, const SourceClue& clue) {
    const std::vector<Word> shown = shown_words(category_name, clue);
    std::vector<std::string> found;
    for (const auto& typed : typed_words(clue.response)) {
        const auto letters =
            static_cast<std::size_t>(std::count_if(typed.begin(), typed.end(), is_capital));
        if (letters < give_away_least_letters) continue;
        // A word ending in a vowel also shows in a longer word built on the
        // rest of it: GONDOLA in GONDOLIERS.
        const bool vowel_end = letters > give_away_least_letters &&
                               std::string("AEIOUY").find(typed.back()) != std::string::npos;
        const std::string stem = vowel_end ? typed.substr(0, typed.size() - 1) : typed;
        const bool stands = std::any_of(shown.begin(), shown.end(), [&](const Word& w) {
            return w.text.starts_with(typed) ||
                   (w.text.size() > typed.size() && w.text.starts_with(stem));
        });
        if (stands) note(found, typed);
    }
    return found;
}

std::vector<std::string> give_away_parts(const std::string& category_name, const SourceClue& clue) {
    // Words too common to give anything away.
    static const char* const plain[] = {
        "ALSO", "BEEN", "EACH",  "FROM",  "HAVE",  "INTO", "JUST",  "LIKE",  "MANY", "MORE",
        "MOST", "MUCH", "ONCE",  "ONLY",  "ONTO",  "OVER", "SOME",  "THAN",  "THAT", "THEIR",
        "THEM", "THEN", "THERE", "THESE", "THEY",  "THIS", "THOSE", "UNDER", "UPON", "WERE",
        "WHAT", "WHEN", "WHERE", "WHICH", "WHILE", "WILL", "WITH",  "YOUR"};
    std::vector<std::string> found;
    const auto shown = shown_words(category_name, clue);
    for (const auto& typed : typed_words(clue.response)) {
        if (!std::all_of(typed.begin(), typed.end(), is_capital)) continue;
        for (const auto& w : shown) {
            const std::string& seen = w.text;
            if (seen.size() < give_away_least_letters || seen.size() >= typed.size() ||
                one_of(seen, plain) || !std::all_of(seen.begin(), seen.end(), is_capital)) {
                continue;
            }
            if (typed.starts_with(seen) || typed.ends_with(seen)) {
                note(found, seen + " in " + typed);
                continue;
            }
            // A longer piece shared across the ends: CROSS of ACROSS in CROSSWORD.
            for (std::size_t n = give_away_least_overlap; n < seen.size(); ++n) {
                const std::string seen_end = seen.substr(seen.size() - n);
                const std::string seen_start = seen.substr(0, n);
                if (typed.starts_with(seen_end) || typed.ends_with(seen_start)) {
                    note(found, seen + " in " + typed);
                    break;
                }
            }
        }
    }
    return found;
}

std::vector<std::string> optional_distinctions(const std::string& response) {
    static const char* const distinguishing[] = {"jr",     "junior", "sr",
                                                 "senior", "elder",  "younger"};
    std::vector<std::string> found;
    for (const auto& form : split(response, '~')) {
        const auto words = words_of(form);
        for (std::size_t k = 0; k < words.size(); ++k) {
            const std::string& w = words[k].text;
            if (!std::all_of(w.begin(), w.end(), is_small)) continue;
            // A letter with a full stop is an initial (i.m. PEI), not a numeral.
            if (roman_value(upper(w)) && words[k].after != '.') note(found, w);
            if (one_of(w, distinguishing)) note(found, w);
            if (w == "the" && k + 1 < words.size() && words[k + 1].text == "great") {
                note(found, "the great");
            }
        }
    }
    return found;
}

PastSigns past_tense_signs(int phrase, const std::string& clue) {
    if (phrase < 0 || phrase >= static_cast<int>(std::size(source_phrase_names))) return {};
    // The phrase's own words say its tense and whom it asks for.
    const auto phrase_words = words_of(source_phrase_names[phrase]);
    const bool present =
        phrase_words.size() >= 2 && (phrase_words[1].text == "IS" || phrase_words[1].text == "ARE");
    if (!present) return {};
    const bool asks_who = phrase_words[0].text == "WHO";
    static const char* const past_auxiliaries[] = {"WAS", "WERE", "DID", "HAD"};
    const auto words = words_of(upper(clue));
    for (const auto& w : words) {
        if (one_of(w.text, present_finite)) return {};
    }
    for (const auto& w : words) {
        if (one_of(w.text, past_auxiliaries)) return {w.text, ""};
    }
    const std::string sign = past_after_subject(words, asks_who);
    if (!sign.empty() || !asks_who) return {sign, ""};
    // A person's clue reads in the past by a past verb anywhere in it.
    return {"", past_anywhere(words)};
}

namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part;
    return text;
}

}  // namespace

namespace {

// The findings of one rule on a line, the mark that keeps them, and whether
// the rule ran (those needing the word list do not run without it).
struct Finding {
    const char* rule;
    bool found;
    bool warning;
    std::string message;
};

std::string listed(const std::vector<ShortForm>& forms) {
    std::string text;
    for (const auto& f : forms) {
        text += (text.empty() ? "" : "; ") + f.form + " accepts " + std::to_string(f.count) +
                " common English word" + (f.count == 1 ? "" : "s") + ", among them " +
                joined(f.examples);
    }
    return text;
}

std::vector<Finding> findings_of(const SourceCategory& category, const SourceClue& clue,
                                 const WordList* words) {
    std::vector<Finding> found;
    const auto add = [&](const char* rule, bool hit, bool warning, const std::string& message) {
        found.push_back({rule, hit, warning, message});
    };
    const auto give_aways = give_away_words(category.name, clue);
    add("giveaway", !give_aways.empty(), false,
        "give-away: " + joined(give_aways) +
            " of the response stands in the clue or the category name (mark deliberate "
            "wordplay 'decided giveaway')");
    const auto parts = give_away_parts(category.name, clue);
    add("giveaway", !parts.empty(), true,
        "give-away: " + joined(parts) +
            " (a word of the clue or category name begins or ends a word of the response; "
            "reword the clue, or mark 'decided giveaway')");
    const auto small = optional_distinctions(clue.response);
    add("small", !small.empty(), true,
        "the response holds '" + joined(small) +
            "' in small letters, so a near miss without it is accepted (write it in capitals, "
            "or mark 'decided small')");
    const std::string phrase = clue.phrase < 0 ? "" : source_phrase_names[clue.phrase];
    const auto past = past_tense_signs(clue.phrase, clue.clue);
    add("tense", !past.sign.empty(), true,
        "the phrase '" + phrase + "' is present but the clue reads in the past (" + past.sign +
            "): use the past phrase, or mark 'decided tense' for what still exists");
    add("tense", !past.for_person.empty(), true,
        "the phrase '" + phrase + "' asks for a living or a fictional person but the clue " +
            "reads in the past (" + past.for_person +
            "): put a fictional or legendary person's clue in the present, or mark 'decided "
            "tense' for the living");
    const auto surnames = refused_surnames(clue.phrase, clue.response);
    add("surname", !surnames.empty(), true,
        "the surname alone (" + joined(surnames) +
            ") is refused: write the first name small, or mark 'decided surname' when another "
            "person of that name fits the clue");
    const auto neighbours = accepted_neighbours(clue.response);
    add("numbered", !neighbours.empty(), true,
        "the numbered name accepts its neighbours (" + joined(neighbours) +
            "): use digits with an exact number or a form that refuses the likeliest wrong one, "
            "or mark 'decided numbered'");
    const auto abbreviations = refused_abbreviations(clue.response);
    add("abbreviation", !abbreviations.empty(), true,
        "the usual abbreviation (" + joined(abbreviations) +
            ") is refused: add it as a form, or mark 'decided abbreviation'");
    if (words != nullptr) {
        const auto numbers = refused_numbers(clue.phrase, clue.response, *words);
        add("number", !numbers.empty(), true,
            "the other number of the last word (" + joined(numbers) +
                ") is refused: accept it (small letters or a form), or mark 'decided number' "
                "where the clue fixes the number");
        const auto shorts = short_forms(clue.response, *words);
        add("short", !shorts.empty(), true,
            "a short form accepts many words: " + listed(shorts) +
                " (lengthen it, or mark 'decided short')");
    }
    return found;
}

}  // namespace

void check_editor_rules(const std::string& path, const SourceCategory& category,
                        const SourceClue& clue, const WordList* words,
                        std::vector<SourceError>& problems) {
    const auto findings = findings_of(category, clue, words);
    const auto decided = [&](const std::string& rule) {
        return std::find(clue.decided.begin(), clue.decided.end(), rule) != clue.decided.end();
    };
    for (const auto& f : findings) {
        if (f.found && !decided(f.rule))
            problems.push_back({path, clue.line, f.message, f.warning});
    }
    for (const auto& rule : clue.decided) {
        const bool ran = std::any_of(findings.begin(), findings.end(),
                                     [&](const Finding& f) { return f.rule == rule; });
        const bool kept = std::any_of(findings.begin(), findings.end(),
                                      [&](const Finding& f) { return f.rule == rule && f.found; });
        if (ran && !kept) {
            problems.push_back({path, clue.line,
                                "nothing to decide: no " + rule +
                                    " finding on this line, so drop 'decided " + rule + "'"});
        }
    }
}
