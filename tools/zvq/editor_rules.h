// The editor's rules: faults a careful quiz editor catches that a machine can
// see. A give-away is an error; optional small letters that tell an answer
// from a near miss, and a present phrase with a past clue, are warnings for
// the editor to decide. A clue line's mark (`decided RULE...`) keeps a case
// on purpose; a mark that keeps nothing is an error, so stale marks go.
#pragma once

#include <string>
#include <vector>

#include "set_source.h"

// The words of four or more letters of the response's first form (its
// capitals, as typed) that stand in the clue or the category's long name as a
// whole word or as the start of a word.
std::vector<std::string> give_away_words(const std::string& category_name, const SourceClue& clue);

// The distinguishing parts (roman numerals, THE GREAT, JR, ELDER...) that the
// response holds in small letters, which a player may leave out.
std::vector<std::string> optional_distinctions(const std::string& response);

// The past verb that makes a clue read in the past under a present phrase
// (WHAT IS, WHO IS...), or "" when the phrase and the clue agree.
std::string past_tense_sign(int phrase, const std::string& clue);

// Applies the three rules and the line's mark to one clue.
void check_editor_rules(const std::string& path, const SourceCategory& category,
                        const SourceClue& clue, std::vector<SourceError>& problems);
