// Whole turns played from key scripts: the category and row choices with
// their refusals, right and wrong responses, silence, three failures, the
// computer seats' choices and responses, and the control of the board.
#include "play/turn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/game_state.h"
#include "game/random.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "play_fixture.h"
#include "questions/question_data.h"

namespace {

class Turn : public PlayTest {
 protected:
    // Plays clue number `clue_number` with the board as the game enters it;
    // `prepare` changes the state first.
    void play(const std::string& script, int players, const std::function<void()>& prepare = {},
              int clue_number = 0) {
        // The board and the first prompt are drawn before `prepare` runs, so its changes affect
        // the turn but not what is already on the screen.
        status = run_on_board(script, players, [&] {
            if (prepare) prepare();
            play_turn(players, clue_number);
        });
    }

    static int used_clues() {
        int n = 0;
        // The flags are 0 or 1, so their sum is the number of clues played.
        for (auto& category : clue_used)
            for (int used : category) n += used;
        return n;
    }

    static std::string prompt(int seat, const char* asked, int y) {
        return "game0 3 1 " + std::to_string(y) + " " + seat_names[seat] + asked;
    }

    // The status the run ended with: -1 when the turn returned.
    int status = 0;
};

TEST_F(Turn, ARightResponseByAnotherSeatWinsTheValueAndTheBoard) {
    // The first 1 picks category 0, the second row 0 worth 100, and L rings in for seat 2. The
    // chooser is seat 0, so the points and the board both have to move.
    play("key 1\nkey 1\nkey l\n" + respond("1", "paris"), 3);
    // Any other status means that the program ended inside the turn, and the state checked below
    // would be that of an unfinished turn.
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[2].score, 100);
    EXPECT_EQ(contestants[0].score, 0);
    EXPECT_EQ(contestants[1].score, 0);
    EXPECT_EQ(current_contestant, 2);
    EXPECT_EQ(clue_used[0][0], 1);
    // Together with the check above, this shows that no second clue was marked.
    EXPECT_EQ(used_clues(), 1);
    // Seat 2 lost its flag by ringing in; the turn has to give it back before the next clue.
    for (const Contestant& seat : contestants) EXPECT_EQ(seat.may_buzz, 1);
    EXPECT_TRUE(drew(prompt(0, " ENTER A WAGER", 163)));
    EXPECT_TRUE(drew("game0 3 1 144 CYRIL"));
    EXPECT_TRUE(drew("game0 3 1 164 CHOOSE THE CORRECT PHRASE"));
    EXPECT_TRUE(drew("game0 3 56 176 ***  CORRECT QUESTION  ***"));
    EXPECT_TRUE(drew_text(" 196 PARIS?"));
    // The closing prompt names the seat that now has the board, not the one that chose this clue.
    EXPECT_EQ(texts().back(), prompt(2, " CHOOSE A CATEGORY", 164));
    EXPECT_EQ(session->lines("mode").back(), "mode 4 1 17");
    EXPECT_EQ(tunes("turn_sweep"), 1);
    EXPECT_EQ(tunes("ring_in"), 1);
    EXPECT_EQ(tunes("correct"), 1);
    EXPECT_EQ(tunes("score"), 1);
    EXPECT_EQ(tunes("error"), 0);
}

TEST_F(Turn, ThreeWrongResponsesCostEachSeatTheValueAndTheChooserKeepsTheBoard) {
    // Double round, row 5: 1000 dollars. Seat 0's second ring-in is ignored.
    play("key 2\nkey 5\nkey a\n" + respond("1", "paris") + "key a\nkey SPACE\n" + respond("1", "") +
             "key l\n" + respond("1", "oslo"),
         3, [] {
             current_round = 1;
             contestants[1].score = 300;
         });
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[0].score, -1000);
    EXPECT_EQ(contestants[1].score, -700);
    EXPECT_EQ(contestants[2].score, -1000);
    EXPECT_EQ(current_contestant, 0);
    EXPECT_EQ(clue_used[1][4], 1);
    EXPECT_TRUE(drew("game0 3 64 176 THE CORRECT QUESTION IS"));
    EXPECT_TRUE(drew_text(" 196 ROME CITY?"));
    EXPECT_EQ(tunes("wrong_sweep"), 3);
    EXPECT_EQ(tunes("correct"), 0);
    EXPECT_EQ(texts().back(), prompt(0, " CHOOSE A CATEGORY", 164));
}

TEST_F(Turn, NobodyRingingInMovesNoDollarsAndShowsTheCorrectQuestion) {
    // Keys 3 and 2 pick category 2 and row 1, and the wait outlasts the ring-in window.
    play("key 3\nkey 2\nwait 8\n", 3, [] { current_contestant = 1; });
    ASSERT_EQ(status, -1);
    for (const Contestant& seat : contestants) EXPECT_EQ(seat.score, 0);
    EXPECT_EQ(current_contestant, 1);
    EXPECT_EQ(clue_used[2][1], 1);
    EXPECT_TRUE(drew("game0 3 64 176 THE CORRECT QUESTION IS"));
    EXPECT_TRUE(drew_text(" 196 THE BEATLES?"));
    EXPECT_EQ(tunes("ring_in"), 0);
    // The one "wrong" comes from the window closing; a wrong response plays "wrong_sweep" instead.
    EXPECT_EQ(tunes("wrong"), 1);
    EXPECT_EQ(texts().back(), prompt(1, " CHOOSE A CATEGORY", 164));
}

TEST_F(Turn, TheLastClueOfACategoryIsTakenWithoutARowPrompt) {
    // Row index 4 is the one left, so the script gives a category key and no row key.
    play("key 1\nwait 8\n", 3, [] {
        for (int r = 0; r < 4; ++r) clue_used[0][r] = 1;
    });
    ASSERT_EQ(status, -1);
    EXPECT_EQ(clue_used[0][4], 1);
    EXPECT_FALSE(drew(prompt(0, " ENTER A WAGER", 163)));
    EXPECT_EQ(tunes("prompt"), 1);  // only the ring-in window's
}

TEST_F(Turn, KeysOutsideTheRangeBuzzAndPlayedChoicesAreIgnoredSilently) {
    // 7 buzzes, 1 is a finished category and x buzzes; 2 picks category 1. There 4 is a played
    // row, 6 buzzes and 1 picks row 0. The count below is the five clues and the one marked
    // beforehand plus this one.
    play("key 7\nkey 1\nkey x\nkey 2\nkey 4\nkey 6\nkey 1\nwait 8\n", 3, [] {
        for (int r = 0; r < 5; ++r) clue_used[0][r] = 1;
        clue_used[1][3] = 1;
    });
    ASSERT_EQ(status, -1);
    EXPECT_EQ(clue_used[1][0], 1);
    EXPECT_EQ(used_clues(), 7);
    EXPECT_EQ(tunes("error"), 3);  // "7", "x" and row "6"
}

TEST_F(Turn, WithSoundOffNoTunePlaysAndF9TurnsItOnWithoutABuzz) {
    play("key 1\nkey 1\nwait 8\n", 3, [] { sound_on = 0; });
    ASSERT_EQ(status, -1);
    EXPECT_TRUE(session->lines("tune").empty());
    play("key F9\nkey 1\nkey 1\nwait 8\n", 3, [] { sound_on = 0; });
    ASSERT_EQ(status, -1);
    EXPECT_EQ(sound_on, 1);
    EXPECT_EQ(tunes("error"), 0);
    // The sound was still off when the turn began, so its opening sweep is missing; the two
    // selects belong to the category and the row, chosen after F9.
    EXPECT_EQ(tunes("turn_sweep"), 0);
    EXPECT_EQ(tunes("select"), 2);
    EXPECT_LT(log_line("key 0x00 F9"), log_line("tune "));
}

TEST_F(Turn, AfterTheThirtiethClueNoPromptIsDrawn) {
    play(
        "key 1\nwait 8\n", 3,
        [] {
            // The whole round is marked played except one clue, and clue number 29, counted from
            // 0, is the thirtieth. The category key is enough because a single row is free.
            for (auto& category : clue_used)
                for (int& used : category) used = 1;
            clue_used[0][2] = 0;
        },
        29);
    ASSERT_EQ(status, -1);
    EXPECT_FALSE(drew(prompt(0, " CHOOSE A CATEGORY", 164)));
}

TEST_F(Turn, AComputerChooserPicksAnUnplayedClueAndTheSeatsThatRespondAreJudged) {
    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE(start);
        play("wait 8\nwait 8\nwait 8\nwait 8\n", 1, [start] {
            // The clock count seeds the computer's draws, so five counts give the choices and
            // responses five different starting points.
            platform::set_bios_tick_count(static_cast<uint32_t>(1000 * start));
            current_contestant = 1;
            clue_used[3][1] = 1;
        });
        ASSERT_EQ(status, -1);
        // One clue was marked beforehand. Picking it again would leave the count at 1, so 2 proves
        // that an unplayed clue was taken; it also ensures that the search below finds a row
        // before `row` is used as an index.
        ASSERT_EQ(used_clues(), 2);
        int row = -1;
        for (int c = 0; c < 6; ++c)
            for (int r = 0; r < 5; ++r)
                if (clue_used[c][r] && !(c == 3 && r == 1)) row = r;
        const int32_t value = clue_values[0][row];
        int winners = 0;
        for (int s = 0; s < 3; ++s) {
            const int32_t score = contestants[s].score;
            // A seat has either stayed out, won the value or lost it once; two losses on one clue
            // would show as another number.
            EXPECT_TRUE(score == 0 || score == value || score == -value) << score;
            winners += score == value;
            if (score == value) {
                EXPECT_EQ(current_contestant, s);
            }
        }
        EXPECT_EQ(contestants[0].score, 0);  // the player never rang in
        EXPECT_LE(winners, 1);
        // With no right response the board stays with seat 1, which chose.
        if (winners == 0) {
            EXPECT_EQ(current_contestant, 1);
        }
        EXPECT_EQ(tunes("error"), 0);
    }
}

// The seed a call that reads the clock gets when the count was just set to
// `count`: a look at the clock costs no time, so it is the count itself.
uint16_t seed_after(uint32_t count) {
    return static_cast<uint16_t>(count);
}

// The first draw of the generator from `seed`, modulo n.
int first_draw(uint16_t seed, int n) {
    // Seeding replaces the state of the generator the game itself uses, so a caller that needs a
    // particular sequence afterwards has to seed again.
    seed_random(seed);
    return next_random() % n;
}

class ComputerSeat : public Turn {};

TEST_F(ComputerSeat, PicksFromARandomStartStepsToTheNextFreeCategoryAndRow) {
    for (uint32_t count = 100; count < 160; count += 3) {
        int category = -1, row = -1;
        run("", 1, [&] {
            for (int r = 0; r < 5; ++r) clue_used[1][r] = clue_used[2][r] = clue_used[5][r] = 1;
            clue_used[4][0] = clue_used[4][1] = clue_used[4][4] = 1;
            // The count is set again before each pick, so both start from the same known seed and
            // neither depends on how much the other drew.
            platform::set_bios_tick_count(count);
            category = computer_pick_category();
            platform::set_bios_tick_count(count);
            row = computer_pick_row(4);
        });
        // Indexed by the random start. Categories 1, 2 and 5 are full, so starts 1 and 2 step on
        // to 3, and 5 wraps round to 0.
        const int free_after[6] = {0, 3, 3, 3, 4, 0};
        EXPECT_EQ(category, free_after[first_draw(seed_after(count), 6)]) << count;
        // Rows 2 and 3 are free in category 4; a start at 4 wraps past 0 and 1 to 2.
        const int free_row_after[5] = {2, 2, 2, 3, 2};
        EXPECT_EQ(row, free_row_after[first_draw(seed_after(count), 5)]) << count;
        EXPECT_EQ(tunes("select"), 2);
    }
}

// A clock count whose seed makes the computer's response right (or wrong).
uint32_t count_for(bool right) {
    uint32_t count = 0;
    while ((first_draw(seed_after(count), 3) != 0) != right) ++count;
    // The count is the smallest whose first draw modulo 3 is not zero for a right response, or is
    // zero for a wrong one.
    return count;
}

TEST_F(ComputerSeat, ARightResponseIsTypedOutAndWinsTheValue) {
    int result = 0;
    run("", 1, [&] {
        platform::set_bios_tick_count(count_for(true));
        // The arguments are seat, row, category and earlier failed tries: row comes before
        // category, the reverse of input_response. Row 1 of the first round is worth the 200
        // checked below.
        result = computer_respond(2, 1, 4, 0);
    });
    EXPECT_NE(result, 0);
    EXPECT_EQ(contestants[2].score, 200);
    EXPECT_TRUE(drew("game0 3 1 164 WHO ARE THE "));
    // "THE BEATLES": nine pixels a character, four before a space.
    EXPECT_TRUE(drew("lib0 3 1 174 T"));
    EXPECT_TRUE(drew("lib0 3 19 174 E"));
    EXPECT_TRUE(drew("lib0 3 23 174  "));
    EXPECT_TRUE(drew("lib0 3 32 174 B"));
    // E stands at 19 and the space just 4 further at 23; the space itself then takes 9, which puts
    // B at 32. Six more characters of 9 bring S to 86.
    EXPECT_TRUE(drew("lib0 3 86 174 S"));
    EXPECT_TRUE(drew("game0 3 56 176 ***  CORRECT QUESTION  ***"));
    EXPECT_EQ(tunes("score"), 1);
}

TEST_F(ComputerSeat, TypesTheFirstFormOfAnyStoredResponseAsTheCorrectQuestionShowsIt) {
    // This fills the stored field up to its terminator, the longest response a clue can hold.
    const std::string longest(response_bytes - 1, 'W');
    const struct {
        std::string stored;
        std::string typed;
    } cases[] = {
        {"+\"ROME\" city", "ROME CITY"},
        {"A+", "A"},
        {"+~X", "~X"},
        {"~ANY", ""},
        {"+", ""},
        {"", ""},
        {" ", ""},
        {longest, longest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        run("", 1, [&] {
            std::snprintf(question_rounds[0].response[0][0], response_bytes, "%s",
                          c.stored.c_str());
            platform::set_bios_tick_count(count_for(true));
            computer_respond(1, 0, 0, 0);
        });
        std::string typed;
        for (const std::string& text : texts()) {
            // A typed character is logged alone on baseline 174, so exactly one character must
            // follow the five of " 174 ". Longer texts fail the test, and joining the matches in
            // log order rebuilds the response.
            if (text.starts_with("lib0 3 ") && text.find(" 174 ") == text.size() - 6)
                typed += text.back();
        }
        EXPECT_EQ(typed, c.typed);
        EXPECT_TRUE(drew_text(" 196 " + c.typed + "?"));
    }
}

TEST_F(ComputerSeat, AWrongResponseCostsTheValueAndShowsTheClueAgainUnlessItWasTheThirdTry) {
    for (int tries : {0, 1, 2}) {
        SCOPED_TRACE(tries);
        int result = -1;
        run("", 1, [&] {
            current_round = 1;
            platform::set_bios_tick_count(count_for(false));
            result = computer_respond(1, 3, 0, tries);
        });
        EXPECT_EQ(result, 0);
        // Row 3 of the double round is worth 800.
        EXPECT_EQ(contestants[1].score, -800);
        EXPECT_TRUE(drew("game0 3 65 186 <<<  WRONG QUESTION  >>>"));
        // The stored response begins "GEORGE WASHINGTON", so typing it out would have logged a W
        // on this baseline.
        EXPECT_FALSE(drew_text("174 W"));
        // The search starts at the wrong-question line, so a clue drawn earlier would not count.
        // With two failures already behind it this is the third try, and the clue must not return.
        const bool clue_again = log_line("CLUE OF TOPIC 1", log_line("WRONG QUESTION")) >= 0;
        EXPECT_EQ(clue_again, tries != 2);
        EXPECT_EQ(session->lines("mode").back(), tries != 2 ? "mode 4 1 17" : "mode 4 0 16");
    }
}

}  // namespace
