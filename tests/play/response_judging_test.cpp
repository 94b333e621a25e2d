#include "play/response_judging.h"

#include <gtest/gtest.h>

namespace {

struct JudgingCase {
    const char* stored;
    const char* typed;
    bool accepted;
};

// Every worked example of the judging rule, then cases where a fault would
// hide: separators, strict forms, forms after a failed number, empty texts.
const JudgingCase judging_cases[] = {
    {"PARIS", "PARIS", true},
    {"PARIS", "PARTS IS", true},
    {"PARIS", "PAIRS", false},
    {"THE BEATLES", "BEATLES", false},
    {"+THE BEATLES", "BEATLES", false},
    {"the BEATLES", "BEATLES", true},
    {"GEORGE WASHINGTON~WASHINGTON", "WASHINGTON", true},
    {"GEORGE WASHINGTON~WASHINGTON", "GEORGE WASHINGTON", true},
    {"george WASHINGTON", "WASHINGTON", true},
    {"1000", "1,000", true},
    {"1000", "10000", true},
    {"1000", "100", false},
    {" 1000", "10000", false},
    {" 1000", "1000", true},
    {" 1000", "1.000", true},
    {"1812 WAR", "18125 WAR", false},
    {"1812 WAR", "THE 1812 WAR", true},
    {"25", "1 2 25", false},
    {"ABC~ 12", "123", true},
    {" AB~ 12", "123", false},
    {" AB~ 12", "12", true},
    {"7", "17", true},
    {"1.5", "15", true},
    {"1,000 MILES", "1000 MILES", true},
    {"1,000 MILES", "1000 MI", false},
    {"", "", true},
    {"", "ANYTHING", true},
    {"~PARIS", "", true},
    {"PARIS", "", false},
    {"e", "", true},
    {"MOUNT EVEREST~EVEREST", "EVEREST", true},
    {"MOUNT EVEREST~EVEREST", "EVERST", false},
    // A failed number moves to the next form; the typed text is searched from
    // its start again for every form.
    {"1492~COLUMBUS", "COLUMBUS 1493", true},
    {"12 ANGRY MEN~TWELVE", "11 ANGRY MEN", false},
    {"12 ANGRY MEN~TWELVE", "TWELVE ANGRY MEN", true},
    // A letter searched for after a number continues behind that number.
    {"4 SEASONS", "SEASONS 4", false},
    {"ROUTE 66", "ROUTE 66", true},
    {"ROUTE 66", "ROUTE 666", true},
    // A form failed on a letter leaves the strict flag as it was, so a
    // strict second form after a loose first one is judged loosely.
    {"ROUTE 66~ 66", "666", true},
    {" 66~ 67", "678", false},
};

TEST(ResponseMatches, TableOfCases) {
    for (const auto& c : judging_cases) {
        EXPECT_EQ(response_matches(c.stored, c.typed), c.accepted ? 1 : -1)
            << "stored [" << c.stored << "] typed [" << c.typed << "]";
    }
}

}  // namespace
