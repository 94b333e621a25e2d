// The bonus clue from the turn: the wager by value key or typed amount with
// its range, the chooser's response, the wager won or lost, and the bonus
// position that a computer chooser plays as an ordinary clue.
#include "play/bonus_clue.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "play/turn.h"
#include "play_fixture.h"

namespace {

class BonusClue : public PlayTest {
 protected:
    // Seat 0, in control with `score`, picks category 1 row 3 (the bonus
    // position of the round `round`, entry `entry`).
    void play(int round, int entry, int32_t score, const std::string& script) {
        status = run_on_board("key 1\nkey 3\n" + script, 3, [&] {
            current_round = round;
            bonus_clues[0] = bonus_clues[1] = -1;
            bonus_clues[entry] = 2 * 6 + 0;
            contestants[0].score = score;
            contestants[1].score = 700;
            play_turn(3, 4);
        });
    }

    bool rang_in() const { return drew_text("257 154 0:07"); }

    int status = 0;
};

struct ValueCase {
    int round;
    int entry;
    int32_t score;
    const char* key;
    const char* typed;
    int32_t expected;
};

TEST_F(BonusClue, BelowFiveTheWagerIsAValueOfTheRoundChosenByKey) {
    const ValueCase cases[] = {
        {0, 0, 0, "5", "1000", 500},     {0, 0, 4, "1", "1000", 104},
        {0, 0, -300, "5", "999", -800},  {1, 0, 0, "3", "1000", 600},
        {1, 1, -50, "5", "2000", -1050},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " key " + c.key);
        play(c.round, c.entry, c.score,
             "key 9\nkey F9\nkey " + std::string(c.key) + "\n" + respond("1", c.typed));
        ASSERT_EQ(status, -1);
        EXPECT_EQ(contestants[0].score, c.expected);
        EXPECT_EQ(contestants[1].score, 700);
        EXPECT_EQ(current_contestant, 0);
        EXPECT_EQ(clue_used[0][2], 1);
        EXPECT_FALSE(rang_in());
        EXPECT_TRUE(drew("game0 3 1 164 ARTHUR, WHICH DO YOU WANT TO WAGER?"));
        // The key's figure after the prompt: 9 x 35 - 25.
        EXPECT_TRUE(drew("lib0 3 290 163 " + std::string(c.key)));
        EXPECT_EQ(tunes("error"), 1);
        EXPECT_EQ(sound_on, 0);
        EXPECT_EQ(tunes("ring_in"), 2);  // the announcement's fanfare
        // The clue's header has no dollar label.
        EXPECT_TRUE(drew_text(" 20 TOPIC 1"));
        EXPECT_EQ(texts().back(), "game0 3 1 164 ARTHUR CHOOSE A CATEGORY");
    }
}

TEST_F(BonusClue, FromFiveUpTheWagerIsTypedFromFiveToTheScore) {
    play(0, 0, 1200,
         "type 4\nkey ENTER\nkey ENTER\ntype 1201\nkey ENTER\ntype 1200\nkey ENTER\n" +
             respond("1", "500"));
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[0].score, 0);
    EXPECT_TRUE(drew("game0 3 1 176 ARTHUR, HOW MUCH DO YOU"));
    EXPECT_TRUE(drew("game0 3 1 186 WANT TO WAGER ($5 TO $1200)?"));
    // The field after the second line: 9 x 28 - 20; the refused entries
    // were offered again there.
    EXPECT_TRUE(drew("lib0 3 232 185 4"));
    EXPECT_TRUE(drew("lib0 3 259 185 1"));
    EXPECT_FALSE(rang_in());
    // After the wrong verdict, the correct question under its heading.
    const int wrong = log_line("<<<  WRONG QUESTION  >>>");
    ASSERT_GE(wrong, 0);
    EXPECT_GT(log_line("***  CORRECT QUESTION  ***", wrong), wrong);
    EXPECT_GT(log_line(" 196 1000?", wrong), wrong);
    EXPECT_EQ(tunes("score"), 0);
}

TEST_F(BonusClue, AScoreOfFiveCanWagerOnlyFive) {
    play(0, 0, 5,
         "type 6\nkey ENTER\ntype 4\nkey ENTER\ntype 5\nkey ENTER\n" + respond("1", "1000"));
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[0].score, 10);
    EXPECT_TRUE(drew("game0 3 1 186 WANT TO WAGER ($5 TO $5)?"));
    EXPECT_EQ(tunes("score"), 1);
}

TEST_F(BonusClue, AtMostSixDigitsAreTyped) {
    play(1, 1, 200000, "type 1234567\nkey ENTER\n" + respond("1", "1000"));
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[0].score, 200000 + 123456);
}

TEST_F(BonusClue, AComputerChooserPlaysTheBonusPositionAsAnOrdinaryClue) {
    const int status_of_run = run_on_board("wait 8\nwait 8\nwait 8\nwait 8\n", 1, [] {
        current_contestant = 1;
        for (auto& category : clue_used)
            for (int& used : category) used = 1;
        clue_used[3][2] = 0;
        bonus_clues[0] = 2 * 6 + 3;
        play_turn(1, 29);
    });
    ASSERT_EQ(status_of_run, -1);
    EXPECT_EQ(clue_used[3][2], 1);
    EXPECT_FALSE(drew_text("WHICH DO YOU WANT TO WAGER?"));
    EXPECT_FALSE(drew_text("HOW MUCH DO YOU"));
    EXPECT_TRUE(rang_in());
    EXPECT_EQ(contestants[0].score, 0);
}

}  // namespace
