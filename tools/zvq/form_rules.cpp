/*
 * Builds answers that a player could plausibly type from a response's stored forms and tries them
 * with the game's own judging. A response is split at '~' into forms, `typed_form` writes a form
 * out as full typing, and most variants are then judged by `accepts` against the whole response,
 * so a variant that its own form refuses may still pass through another. `short_forms` instead
 * judges the word list's words against one form alone. The functions keep no changing state here,
 * only constant tables, so they can be called in any order.
 */
#include "form_rules.h"

#include <algorithm>
#include <cctype>

#include "checks.h"
#include "play/response_judging.h"
#include "rule_text.h"

namespace {

// A form's words split at spaces, as written (hyphens and the like stay).
std::vector<std::string> tokens_of(const std::string& form) {
    std::vector<std::string> tokens;
    std::string token;
    for (char ch : form + " ") {
        if (ch != ' ') {
            token += ch;
        } else if (!token.empty()) {
            tokens.push_back(token);
            token.clear();
        }
    }
    return tokens;
}

// Joins the half-open range [from, to) with single spaces; an empty range gives an empty string.
std::string joined(const std::vector<std::string>& tokens, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t k = from; k < to; ++k) text += (text.empty() ? "" : " ") + tokens[k];
    return text;
}

// Phrases that ask for more than one: WHAT ARE, WHO WERE THE...
bool plural_phrase(int phrase) {
    return phrase == 4 || phrase == 5 || (phrase >= 14 && phrase <= 17);
}

// The word's regular other numbers, by its ending; `drop_s` also tries a
// plural's bare S and ES.
std::vector<std::string> other_numbers(const std::string& word, bool drop_s) {
    struct Ending {
        const char* from;
        const char* to;
    };
    // Each pair works one way, so a change wanted in both directions is listed twice. Endings
    // overlap: CITIES gives CITY through IES but also CITIIS through ES. Such misspellings are
    // left in the result, and `refused_numbers` drops those that the word list lacks.
    static const Ending endings[] = {
        {"Y", "IES"},  {"UM", "A"},    {"US", "I"},   {"IS", "ES"},   {"F", "VES"},
        {"FE", "VES"}, {"MAN", "MEN"}, {"IES", "Y"},  {"A", "UM"},    {"I", "US"},
        {"ES", "IS"},  {"VES", "F"},   {"VES", "FE"}, {"MEN", "MAN"}, {"AE", "A"},
    };
    std::vector<std::string> found;
    const auto swap_end = [&](const std::string& from, const std::string& to) {
        // At least two letters must remain before the ending: BUS is too short for US to I, while
        // CACTUS gives CACTI.
        if (word.size() > from.size() + 1 && word.ends_with(from)) {
            note(found, word.substr(0, word.size() - from.size()) + to);
        }
    };
    for (const auto& e : endings) swap_end(e.from, e.to);
    // A final SS, US or IS often belongs to a singular (GLASS, CACTUS, BASIS), so no S is cut
    // there. Otherwise both cuts are tried: BOXES gives BOXE and BOX.
    if (drop_s && !word.ends_with("SS") && !word.ends_with("US") && !word.ends_with("IS")) {
        swap_end("S", "");
        swap_end("ES", "");
    }
    return found;
}

// The numbers a numbered name's likeliest wrong answers carry.
std::vector<std::string> neighbours_of(const std::string& token) {
    std::vector<std::string> found;
    if (const int n = roman_value(token)) {
        for (int k = n - 2; k <= n + 2; ++k) {
            if (k != n && k >= 1 && k <= roman_most) found.push_back(roman(k));
        }
        return found;
    }
    // The limit of six digits keeps `std::stoi` within a 32-bit int, and the digit test keeps it
    // from throwing. Leading zeros are not carried over: 007 gives 5, 6, 8 and 9.
    if (token.empty() || token.size() > 6 || !std::all_of(token.begin(), token.end(), is_digit)) {
        return found;
    }
    // The nearest numbers, which another form of the response may take.
    const int n = std::stoi(token);
    for (int k = n - 2; k <= n + 2; ++k) {
        // Zero is a valid neighbour in digits, unlike in roman numerals: 1 gives 0, 2 and 3.
        if (k != n && k >= 0) found.push_back(std::to_string(k));
    }
    return found;
}

// One name and its one or two short forms. The name is searched for in the output of
// `plain_words`, so it must be spelled the way that function leaves it (PEOPLES, not PEOPLE'S), or
// it can't match.
struct Abbreviation {
    const char* name;  // letters only, single spaces
    // An unused second place holds nullptr, which the loops over this array must skip before
    // making a string of it.
    const char* short_forms[2];
};

// Countries and bodies whose abbreviation players type for them.
const Abbreviation abbreviations[] = {
    {"UNITED KINGDOM", {"UK", nullptr}},
    {"GREAT BRITAIN", {"GB", "UK"}},
    {"UNITED STATES OF AMERICA", {"USA", "US"}},
    {"UNITED STATES", {"USA", "US"}},
    {"NEW ZEALAND", {"NZ", nullptr}},
    {"SOVIET UNION", {"USSR", nullptr}},
    {"UNION OF SOVIET SOCIALIST REPUBLICS", {"USSR", nullptr}},
    {"UNITED ARAB EMIRATES", {"UAE", nullptr}},
    {"DEMOCRATIC REPUBLIC OF THE CONGO", {"DRC", nullptr}},
    {"PAPUA NEW GUINEA", {"PNG", nullptr}},
    {"EAST GERMANY", {"GDR", "DDR"}},
    {"WEST GERMANY", {"FRG", nullptr}},
    {"PEOPLES REPUBLIC OF CHINA", {"PRC", nullptr}},
    {"UNITED NATIONS", {"UN", nullptr}},
    {"EUROPEAN UNION", {"EU", nullptr}},
    {"EUROPEAN ECONOMIC COMMUNITY", {"EEC", nullptr}},
    {"NORTH ATLANTIC TREATY ORGANIZATION", {"NATO", nullptr}},
    {"NORTH ATLANTIC TREATY ORGANISATION", {"NATO", nullptr}},
    {"WORLD HEALTH ORGANIZATION", {"WHO", nullptr}},
    {"WORLD TRADE ORGANIZATION", {"WTO", nullptr}},
    {"INTERNATIONAL MONETARY FUND", {"IMF", nullptr}},
    {"INTERNATIONAL OLYMPIC COMMITTEE", {"IOC", nullptr}},
    {"INTERNATIONAL SPACE STATION", {"ISS", nullptr}},
    {"NATIONAL AERONAUTICS AND SPACE ADMINISTRATION", {"NASA", nullptr}},
    {"EUROPEAN SPACE AGENCY", {"ESA", nullptr}},
    {"CENTRAL INTELLIGENCE AGENCY", {"CIA", nullptr}},
    {"FEDERAL BUREAU OF INVESTIGATION", {"FBI", nullptr}},
    {"BRITISH BROADCASTING CORPORATION", {"BBC", nullptr}},
    {"ROYAL AIR FORCE", {"RAF", nullptr}},
    {"ASSOCIATION OF SOUTHEAST ASIAN NATIONS", {"ASEAN", nullptr}},
    {"AFRICAN UNION", {"AU", nullptr}},
    {"ORGANIZATION OF AMERICAN STATES", {"OAS", nullptr}},
    {"ORGANIZATION OF THE PETROLEUM EXPORTING COUNTRIES", {"OPEC", nullptr}},
    {"NORTH AMERICAN FREE TRADE AGREEMENT", {"NAFTA", nullptr}},
};

// A typed form as letters and digits in words of single spaces, apostrophes
// dropped (PEOPLE'S gives PEOPLES), padded with a space at each end.
std::string plain_words(const std::string& typed) {
    // Starting with a space gives `back()` a character to read from the outset and keeps leading
    // punctuation from adding a second space.
    std::string text = " ";
    for (char ch : typed) {
        if (ch == '\'') continue;
        if (is_capital(ch) || is_digit(ch)) {
            text += ch;
        } else if (text.back() != ' ') {
            text += ' ';
        }
    }
    // Text without a letter or digit stays a single space. The padding at both ends lets a search
    // for " NAME " match whole words only, even at the start or end of the form.
    if (text.back() != ' ') text += ' ';
    return text;
}

}  // namespace

std::string typed_form(const std::string& form) {
    std::string typed;
    for (char ch : form) {
        if (ch == '+' || ch == '"') continue;
        typed += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    // This runs after the marks are removed, because a '+' or '"' at the front may have hidden a
    // space behind it. A form with nothing but marks and spaces gives an empty string.
    const auto first = typed.find_first_not_of(' ');
    return first == std::string::npos ? "" : typed.substr(first);
}

bool accepts(const std::string& response, const std::string& typed) {
    return response_matches(response.c_str(), typed.c_str()) == 1;
}

// Swaps the last word's ending inside the fully typed form and keeps the variants that the
// response refuses. For "the CACTUS" the typed form is THE CACTUS, the word starts at 4, and THE
// CACTI is tried if the list has both CACTUS and CACTI.
std::vector<std::string> refused_numbers(int phrase, const std::string& response,
                                         const WordList& words) {
    // Number words count, they have no number of their own (TWENTIES).
    static const char* const numerals[] = {"TWENTY",  "THIRTY",   "FORTY",   "FIFTY",
                                           "SIXTY",   "SEVENTY",  "EIGHTY",  "NINETY",
                                           "HUNDRED", "THOUSAND", "MILLION", "BILLION"};
    std::vector<std::string> found;
    // A person's name has no other number.
    if (phrase >= 10) return found;
    for (const auto& form : split(response, '~')) {
        // One word to type, the last: a longer name (WEST SIDE STORY) is a
        // title or a proper name, whose number is its own.
        const auto stored = tokens_of(form);
        const auto with_capitals = std::count_if(
            stored.begin(), stored.end(),
            [](const std::string& t) { return std::any_of(t.begin(), t.end(), is_capital); });
        // Exactly one token may hold capitals, and it must be the last. Words wholly in small
        // letters, such as a leading "the", don't count against the form.
        if (stored.empty() || with_capitals != 1 ||
            !std::any_of(stored.back().begin(), stored.back().end(), is_capital)) {
            continue;
        }
        const std::string typed = typed_form(form);
        // The last run of letters is the last word.
        const auto end = typed.find_last_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        if (end == std::string::npos) continue;
        // Scanning back for a non-letter rather than a space leaves out a hyphenated first part or
        // an opening bracket. When there is none, the word begins the form.
        const auto before = typed.find_last_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", end);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        const std::string word = typed.substr(start, end + 1 - start);
        if (!words.has(word) || one_of(word, numerals)) continue;
        for (const auto& other : other_numbers(word, plural_phrase(phrase))) {
            // Everything around the word is kept, so the variant differs from the typed form in
            // its ending alone.
            const std::string variant = typed.substr(0, start) + other + typed.substr(end + 1);
            if (words.has(other) && !accepts(response, variant)) note(found, variant);
        }
    }
    return found;
}

std::vector<std::string> refused_surnames(int phrase, const std::string& response) {
    static const char* const particles[] = {"DA", "DE", "DI",  "DEL", "DELLA", "DER", "DEN",
                                            "DU", "LA", "LE",  "VAN", "VON",   "TEN", "TER",
                                            "AL", "EL", "BIN", "IBN", "ST",    "ST."};
    static const char* const not_surnames[] = {"JR",     "JR.",   "SR",      "SR.",  "JUNIOR",
                                               "SENIOR", "ELDER", "YOUNGER", "GREAT"};
    std::vector<std::string> found;
    // The other phrases leave early, so no surname is asked for under them.
    if (phrase != 10 && phrase != 12) return found;  // WHO IS, WHO WAS
    for (const auto& form : split(response, '~')) {
        const auto tokens = tokens_of(typed_form(form));
        // A single name has no first name to leave out.
        if (tokens.size() < 2) continue;
        const bool epithet = std::any_of(tokens.begin(), tokens.end(), [](const std::string& t) {
            return t == "THE" || t == "OF";
        });
        const std::string& last = tokens.back();
        // The last token must be a surname for the rest to make sense. An ordinal or a suffix such
        // as JR in that place drops the whole form; the suffix is not peeled off to reach the name
        // before it.
        if (epithet || roman_value(last) || std::any_of(last.begin(), last.end(), is_digit) ||
            one_of(last, not_surnames)) {
            continue;
        }
        // Walks back from the last token over particles but never onto token 0, the first name.
        // LEONARDO DA VINCI goes from 2 to 1 and gives DA VINCI; VAN MORRISON stays at 1 and gives
        // MORRISON, though VAN is on the list.
        std::size_t first = tokens.size() - 1;
        while (first > 1 && one_of(tokens[first - 1], particles)) --first;
        const std::string surname = joined(tokens, first, tokens.size());
        if (!accepts(response, surname)) note(found, surname);
    }
    return found;
}

// Replaces the last token of each form with its neighbours and keeps the results that the response
// accepts. APOLLO 11 is tried as APOLLO 9, 10, 12 and 13. A form whose last token is not a number
// yields no neighbours and so no findings.
std::vector<std::string> accepted_neighbours(const std::string& response) {
    std::vector<std::string> found;
    for (const auto& form : split(response, '~')) {
        const auto stored = tokens_of(form);
        if (stored.size() < 2) continue;
        // In capitals as stored: a numeral in small letters is the small rule's.
        const std::string& number = stored.back();
        // Some token before the number must hold a letter, in either case; a form made only of
        // numbers has no name to keep. The cast is needed because `std::isalpha` is undefined for
        // negative char values.
        const bool has_letters =
            std::any_of(stored.begin(), stored.end() - 1, [](const std::string& t) {
                return std::any_of(t.begin(), t.end(), [](char ch) {
                    return std::isalpha(static_cast<unsigned char>(ch)) != 0;
                });
            });
        if (!has_letters) continue;
        // The name is taken from the typed form, with its small letters raised to capitals, while
        // the number above was read as stored.
        const auto tokens = tokens_of(typed_form(form));
        const std::string name = joined(tokens, 0, tokens.size() - 1);
        for (const auto& neighbour : neighbours_of(number)) {
            const std::string typed = name + " " + neighbour;
            if (accepts(response, typed)) note(found, typed);
        }
    }
    return found;
}

// Judges the word list against each form of up to three capitals and digits, and reports the forms
// that take a word other than their own.
std::vector<ShortForm> short_forms(const std::string& response, const WordList& words) {
    std::vector<ShortForm> found;
    for (const auto& form : split(response, '~')) {
        std::string keys;
        for (char ch : form) {
            if (is_capital(ch) || is_digit(ch)) keys += ch;
        }
        // A digit is compared as a whole number, which no word holds.
        if (keys.empty() || keys.size() > 3 || std::any_of(keys.begin(), keys.end(), is_digit) ||
            listed_abbreviation_of(form, response)) {
            continue;
        }
        ShortForm hit{form, 0, {}};
        std::vector<std::string> taken;
        for (const auto& word : words.words) {
            // `form` is judged here, not `response`, so that a word accepted only through another
            // form is not counted against this one.
            if (word != keys && accepts(form, word)) taken.push_back(word);
        }
        if (taken.empty()) continue;
        // Shorter words come first and equal lengths go alphabetically, so the examples don't
        // depend on the order of the word list.
        std::sort(taken.begin(), taken.end(), [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        // The count covers every word taken, while the examples stop at six: 40 words give a count
        // of 40 and six examples.
        hit.count = taken.size();
        hit.examples.assign(taken.begin(), taken.begin() + std::min<std::size_t>(taken.size(), 6));
        found.push_back(hit);
    }
    return found;
}

std::vector<std::string> refused_abbreviations(const std::string& response) {
    std::vector<std::string> found;
    for (const auto& form : split(response, '~')) {
        const std::string words = plain_words(typed_form(form));
        for (const auto& a : abbreviations) {
            const std::string name = std::string(" ") + a.name + " ";
            const auto at = words.find(name);
            if (at == std::string::npos) continue;
            for (const char* short_form : a.short_forms) {
                if (short_form == nullptr) continue;
                // Puts the short form in the name's place and keeps the spaces on both sides, so
                // words around the name survive: " THE EUROPEAN UNION " becomes " THE EU ".
                const std::string typed =
                    words.substr(0, at + 1) + short_form + words.substr(at + name.size() - 1);
                // The padding is cut off before judging. What is noted is the short form alone,
                // not the whole typed text.
                if (!accepts(response, typed.substr(1, typed.size() - 2))) {
                    note(found, short_form);
                }
            }
        }
    }
    return found;
}

// The form must equal the short form as a whole, while the full name may stand inside a longer
// form. A short form listed under several names is tried with each: for GREAT BRITAIN~UK, the
// UNITED KINGDOM entry finds nothing and the GREAT BRITAIN entry then matches.
bool listed_abbreviation_of(const std::string& form, const std::string& response) {
    const std::string shown = plain_words(typed_form(form));
    for (const auto& a : abbreviations) {
        for (const char* short_form : a.short_forms) {
            if (short_form == nullptr || shown != std::string(" ") + short_form + " ") continue;
            for (const auto& other : split(response, '~')) {
                if (plain_words(typed_form(other)).find(std::string(" ") + a.name + " ") !=
                    std::string::npos) {
                    return true;
                }
            }
        }
    }
    return false;
}
