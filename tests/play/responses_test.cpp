// The question phrases and their menu keys, the timed response entry and
// the plain field, and the correct question as shown.
#include "play/responses.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game_state.h"
#include "play/timers.h"
#include "play_fixture.h"
#include "questions/question_data.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

namespace {

// The menu key whose family a phrase's wording belongs to.
char family_key(const std::string& phrase) {
    // "WHAT WAS" also begins with "WHAT ", so it has to be tested before the shorter prefix, or
    // its phrases would fall to key 1. Empty phrases count with key 2, and whatever matches no
    // prefix, such as "WHO WAS ", falls through to key 4.
    if (phrase.empty() || phrase.rfind("WHAT WAS", 0) == 0) return '2';
    if (phrase.rfind("WHAT ", 0) == 0) return '1';
    if (phrase.rfind("WHO IS", 0) == 0 || phrase.rfind("WHO ARE", 0) == 0) return '3';
    return '4';
}

TEST(QuestionPhrases, EveryPhraseEndsWithASpaceAndBelongsToTheKeyOfItsFamily) {
    for (int p = 0; p < phrase_count; ++p) {
        const std::string phrase = question_phrases[p];
        SCOPED_TRACE(p);
        EXPECT_EQ(phrase.empty(), p == 8 || p == 9);
        if (!phrase.empty()) {
            EXPECT_EQ(phrase.back(), ' ');
        }
        // '0' and '5' lie just outside the menu and family_key returns neither, so they must be
        // refused for each phrase. Comparing the two answers checks that the right key is taken as
        // well as that the others are refused.
        for (char key = '0'; key <= '5'; ++key) {
            EXPECT_EQ(phrase_key_accepts(key, p), key == family_key(phrase)) << key;
        }
    }
    EXPECT_STREQ(question_phrase(-1), "");
    EXPECT_STREQ(question_phrase(18), "");
}

TEST(CorrectResponseLine, FirstFormInCapitalsWithoutPlusOrQuotes) {
    const std::pair<const char*, const char*> cases[] = {
        {"PARIS", "PARIS?"},
        {" 1000", "1000?"},
        {"the Beatles", "THE BEATLES?"},
        {"GEORGE WASHINGTON~WASHINGTON", "GEORGE WASHINGTON?"},
        {"+\"ROME\" city", "ROME CITY?"},
        {"A+", "A?"},        // the skips reach the end
        {"+~X", "~X?"},      // a "~" reached by a skip is shown
        {"~ANYTHING", "?"},  // an empty first form
        {"", "?"},
        {"  TWO", " TWO?"},  // only one leading space goes
    };
    for (const auto& [stored, shown] : cases) {
        char line[64];
        correct_response_line(stored, line, sizeof line);
        EXPECT_STREQ(line, shown) << stored;
    }
}

TEST(TidyField, RunsOfSpacesBecomeOneThenOneSpaceGoesFromEachEnd) {
    // "  JO   HN  " first shrinks to " JO HN " and then loses a space at each end. For " " the
    // first removal already empties the text, and the second must cope with that.
    const std::pair<const char*, const char*> cases[] = {
        {"JOHN", "JOHN"}, {"  JO   HN  ", "JO HN"}, {" A", "A"}, {"A ", "A"}, {" ", ""},
        {"", ""},         {"A B", "A B"},
    };
    for (const auto& [typed, tidied] : cases) {
        char text[16];
        std::strcpy(text, typed);
        tidy_field(text);
        EXPECT_STREQ(text, tidied) << '"' << typed << '"';
    }
}

class ResponseEntry : public PlayTest {
 protected:
    // Runs input_response on the clue of category 2 and `row` in the first
    // round.
    void enter(const std::string& script, int row) {
        // The made-up board gives row r the phrase numbered phrase[r], so `row` decides which
        // phrase key a script must press: key 1 for row 0, key 4 for row 3.
        run(script, 1, [&] {
            seconds = input_response(buffer, response_x, response_y, response_limit,
                                     response_clock_seconds, 2, row);
        });
    }

    char buffer[response_buffer_bytes] = {};
    int seconds = -2;
};

TEST_F(ResponseEntry, ThePhraseKeyThenTheTypedResponseInCapitals) {
    enter(respond("1", "paris is"), 0);
    EXPECT_STREQ(buffer, "PARIS IS");
    EXPECT_GE(seconds, 25);
    EXPECT_TRUE(drew("lib0 3 1 154 WHAT IS "));
    EXPECT_TRUE(drew("lib0 3 1 164 P"));
    EXPECT_TRUE(drew("lib0 3 10 164 A"));
    EXPECT_EQ(tunes("select"), 2);  // the phrase key and Enter
}

TEST_F(ResponseEntry, KeysOfTheWrongFamilyBuzzAndNeverReachTheResponse) {
    enter("key 2\nkey x\nkey 3\n" + respond("4", "ab"), 3);
    EXPECT_STREQ(buffer, "AB");
    EXPECT_EQ(tunes("error"), 3);
    EXPECT_TRUE(drew("lib0 3 1 154 WHO WAS "));
}

TEST_F(ResponseEntry, AClueWithAnEmptyPhraseTakesKeyTwo) {
    run(respond("2", "x"), 1, [&] {
        // Changed inside the body because run sets the game up before calling it. Row 0 would
        // otherwise take key 1; number 8 is one of the two empty phrases.
        question_rounds[0].phrase[2][0] = 8;
        seconds = input_response(buffer, 1, 164, 35, 30, 2, 0);
    });
    EXPECT_STREQ(buffer, "X");
    EXPECT_EQ(tunes("error"), 0);
}

TEST_F(ResponseEntry, BackspaceTakesBackTheLastCharacterAndNothingWhenEmpty) {
    // The first BACKSPACE meets an empty response and changes nothing; the second removes the B,
    // and C takes its place.
    enter("key 1\nkey BACKSPACE\ntype ab\nkey BACKSPACE\ntype c\nkey ENTER\n", 0);
    EXPECT_STREQ(buffer, "AC");
}

TEST_F(ResponseEntry, TheThirtyFifthCharacterIsRefused) {
    // Of the 40 characters typed 34 are kept: with the terminating zero they fill a limit of 35.
    enter(respond("1", std::string(40, 'z')), 0);
    EXPECT_EQ(std::string(buffer), std::string(34, 'Z'));
}

TEST_F(ResponseEntry, TheClockRunningOutEndsTheEntryWithWhatWasTyped) {
    enter("key 1\ntype par\nwait 31\n", 0);
    EXPECT_EQ(seconds, -1);
    EXPECT_STREQ(buffer, "PAR");
}

TEST_F(ResponseEntry, NoAcceptedPhraseKeyLeavesTheResponseEmpty) {
    enter("key 3\ntype paris\nkey ENTER\nwait 31\n", 0);
    EXPECT_EQ(seconds, -1);
    EXPECT_STREQ(buffer, "");
    // Until a phrase is accepted each key is judged as a phrase key, so 3, the five letters of
    // "paris" and Enter make seven buzzes.
    EXPECT_EQ(tunes("error"), 7);
}

TEST_F(ResponseEntry, F9FlipsTheSoundInBothStates) {
    enter("key F9\nkey 1\nkey F9\ntype a\nkey ENTER\n", 0);
    EXPECT_STREQ(buffer, "A");
    EXPECT_EQ(sound_on, 1);
    EXPECT_EQ(tunes("error"), 0);
}

class Field : public PlayTest {
 protected:
    void enter(const std::string& script, int lowest, int highest, int mute = 0) {
        run(script, 1, [&] { input_field(buffer, 100, 185, 7, lowest, highest, mute); });
    }

    char buffer[8] = {};
};

TEST_F(Field, OnlyKeysInTheRangeAndSixCharactersAtMost) {
    enter("type 12a3 4\nkey ENTER\n", '0', '9');
    EXPECT_STREQ(buffer, "1234");
    // The buffer still holds "1234" from the first entry; "123456" shows that the field starts
    // afresh instead of appending.
    enter("type 12345678\nkey ENTER\n", '0', '9');
    EXPECT_STREQ(buffer, "123456");
}

TEST_F(Field, WithoutARangeAnyKeyIsTakenAndTheTextTidied) {
    // Zero for both bounds switches the range check off, so letters and spaces are taken. The
    // outer spaces then go and the inner pair becomes one.
    enter("type  jo  e \nkey ENTER\n", 0, 0);
    EXPECT_STREQ(buffer, "JO E");
}

TEST_F(Field, F9WithTheMuteFlagSilencesTheTuneInProgress) {
    int state_after = -1;
    run("key F9\nkey ENTER\n", 1, [&] {
        play_tune(tune_theme, tune_theme_tempo);
        input_field(buffer, 100, 185, 9, 0, 0, 1);
        state_after = tune_state;
    });
    EXPECT_EQ(sound_on, 0);
    EXPECT_EQ(state_after, tune_muted);
    // Without the mute flag F9 still clears sound_on, but the tune already started keeps its
    // playing state.
    run("key F9\nkey ENTER\n", 1, [&] {
        play_tune(tune_theme, tune_theme_tempo);
        input_field(buffer, 100, 185, 7, '0', '9', 0);
        state_after = tune_state;
    });
    EXPECT_EQ(sound_on, 0);
    EXPECT_EQ(state_after, tune_playing);
}

class CorrectQuestion : public PlayTest {};

TEST_F(CorrectQuestion, PhraseAndResponseCentredBelowTheHeading) {
    // Row 4 has phrase 3 and the stored response +"ROME" city. On a 320-pixel line a width of 93
    // leaves 227, half of which is 113 with the remainder dropped, and the text starts one further
    // at 114; a width of 85 gives 117 and 118 in the same way.
    run("", 1, [] { show_correct_question(2, 4); });
    // "WHAT IS THE " is 9 x 9 + 3 x 4 = 93 wide; "ROME CITY?" 9 x 9 + 4 = 85.
    EXPECT_TRUE(drew("game0 3 114 186 WHAT IS THE "));
    EXPECT_TRUE(drew("game0 3 118 196 ROME CITY?"));
}

}  // namespace
