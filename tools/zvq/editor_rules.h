// The editor's rules: faults a careful quiz editor catches that a machine can
// see. A give-away is an error; optional small letters that tell an answer
// from a near miss, and a present phrase with a past clue, are warnings for
// the editor to decide. A clue line's mark (`decided RULE...`) keeps a case
// on purpose; a mark that keeps nothing is an error, so stale marks go.
#pragma once

#include <string>
#include <vector>

#include "set_source.h"
#include "word_list.h"

// The words of four or more letters of any of the response's forms (their
// capitals, as typed) that stand in the clue or the category's long name as a
// whole word or as the start of a word.
std::vector<std::string> give_away_words(const std::string& category_name, const SourceClue& clue);

// A word of four or more letters of the clue or the category's long name that
// begins or ends a longer word of a response form (TONE in BARITONE), or a
// piece of five or more that ends the one and begins the other (CROSS of
// ACROSS in CROSSWORD), each as "WORD in RESPONSEWORD".
std::vector<std::string> give_away_parts(const std::string& category_name, const SourceClue& clue);

// The distinguishing parts (roman numerals, THE GREAT, JR, ELDER...) that the
// response holds in small letters, which a player may leave out.
std::vector<std::string> optional_distinctions(const std::string& response);

// What makes a clue without a present verb read in the past under a present
// phrase (WHAT IS, WHO IS...); both "" when the phrase and the clue agree.
struct PastSigns {
    // The past verb of the clue's sentence: WAS, WERE, DID, HAD, or one after
    // the clue's subject.
    std::string sign;
    // Where `sign` is "", under a phrase that asks for a living, fictional or
    // legendary person (WHO IS, WHO ARE...): a past verb anywhere in the clue,
    // "SIMENON WROTE 75 NOVELS ABOUT THIS DETECTIVE".
    std::string for_person;
};
PastSigns past_tense_signs(int phrase, const std::string& clue);

// Applies the rules and the line's mark to one clue. Without `words` the
// rules that need the word list (number, short) are left out.
void check_editor_rules(const std::string& path, const SourceCategory& category,
                        const SourceClue& clue, const WordList* words,
                        std::vector<SourceError>& problems);
