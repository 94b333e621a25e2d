// The editor's rules on a response's forms that are tried with the game's
// own judging (`response_matches`): a form a player fairly types is
// generated from the stored ones and judged as the game would judge it.
#pragma once

#include <string>
#include <vector>

#include "word_list.h"

// What a player types for a stored form written out in full: its small
// letters as capitals, without '+', '"' and a leading space.
std::string typed_form(const std::string& form);

// Whether the game accepts `typed` for the stored `response`.
bool accepts(const std::string& response, const std::string& typed);

// Number of the last word: the regular plural or singular of a form's last
// word (Y to IES, UM to A, US to I, IS to ES, F to VES, MAN to MEN, and back;
// a stored plural's S dropped under a plural phrase) that the response
// refuses, where both words are common English words of `words`.
std::vector<std::string> refused_numbers(int phrase, const std::string& response,
                                         const WordList& words);

// A person's surname alone (WHO IS, WHO WAS) that the response refuses
// because the first name is written in capitals: ROSALIND FRANKLIN refuses
// FRANKLIN. Particles go with the surname (DA VINCI); a form with THE or OF
// is an epithet or a title (ALEXANDER THE GREAT) and is left alone.
std::vector<std::string> refused_surnames(int phrase, const std::string& response);

// A numbered name's neighbours that the response accepts: the numbers two
// below to two above a form's last number, in a roman numeral in capitals
// or in digits, written the same way (VOYAGER I takes VOYAGER II; SPUTNIK
// 1~SPUTNIK takes SPUTNIK 2 through its second form). Not yet looked for:
// the longer numbers a one-digit number in a form that is not strict takes
// (APOLLO 1 takes APOLLO 13).
std::vector<std::string> accepted_neighbours(const std::string& response);

// A short form (three significant characters or fewer) and the common
// English words it accepts besides its own.
struct ShortForm {
    std::string form;
    std::size_t count = 0;
    std::vector<std::string> examples;  // the shortest few, alphabetically
};
std::vector<ShortForm> short_forms(const std::string& response, const WordList& words);

// The usual abbreviations of a country or body named in a form that the
// response refuses (NZ for NEW ZEALAND), from the tool's own list.
std::vector<std::string> refused_abbreviations(const std::string& response);

// Whether `form` is on the list as the abbreviation of a name that another
// form of `response` spells out (NEW ZEALAND~NZ): a short form the
// abbreviation rule asks for.
bool listed_abbreviation_of(const std::string& form, const std::string& response);
