// The final round: the instructions, the secret wagers and responses seat
// by seat with the screen blanked between them, the players who may not
// play, and the reveal in seat order.
#include "play/final_round.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_state.h"
#include "play_fixture.h"
#include "questions/question_data.h"

namespace {

class FinalRound : public PlayTest {
 protected:
    // Plays the final round with these scores before it.
    void play(const std::string& script, int players, int32_t s0, int32_t s1, int32_t s2) {
        // The scores are set inside the body because run resets the game first, and the body is
        // the last step before the round starts.
        status = run(script, players, [&] {
            contestants[0].score = s0;
            contestants[1].score = s1;
            contestants[2].score = s2;
            play_final_round();
        });
    }

    // An empty amount still sends the Enter key, which lets a test submit an empty field.
    std::string wager(const std::string& amount) const {
        return "type " + amount + "\nkey ENTER\n";
    }

    int status = 0;
};

TEST(FinalHeader, TheClueScreenNameInCapitalsWithSpacesForLineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"SCIENCE", "FINAL CATEGORY:  SCIENCE"},
        {"FINAL>LABEL~capital>cities", "FINAL CATEGORY:  CAPITAL CITIES"},
        {"A~B~C", "FINAL CATEGORY:  B~C"},
    };
    for (const auto& [name, header] : cases) {
        // The name goes into the shared first round. Tests that use the fixture are not affected,
        // since run fills the questions again.
        std::snprintf(question_rounds[0].category[final_slot], category_bytes, "%s", name);
        char text[96];
        final_header(text, sizeof text);
        EXPECT_STREQ(text, header);
    }
}

// Seat 0 has $1000, so 1001 is refused and 1000 taken; the right response makes 2000. Seat 1 has
// nothing and is passed over. Seat 2 has $1, so 2 and an empty entry are refused, and the wrong
// response takes the 1 away.
TEST_F(FinalRound, PlayersWithMoneyWagerAndRespondAloneThenTheVerdictsAreRevealed) {
    play("key SPACE\n" + wager("1001") + wager("1000") + respond("1", "oslo") +  // seat 0
             "key SPACE\nkey SPACE\n" +                                          // seat 1
             "key SPACE\n" + wager("2") + wager("") + wager("1") + respond("1", "bergen"),
         3, 1000, 0, 1);
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[0].score, 2000);
    EXPECT_EQ(contestants[1].score, 0);
    EXPECT_EQ(contestants[2].score, 0);
    EXPECT_TRUE(drew("game0 1 1 176 FINAL CATEGORY:  CAPITAL CITIES"));
    // The upper limit in the prompt is the seat's own score, so the two players with money see
    // different ranges.
    EXPECT_TRUE(drew("game0 3 1 196 WANT TO WAGER ($0 TO $1000)?"));
    EXPECT_TRUE(drew("game0 3 1 196 WANT TO WAGER ($0 TO $1)?"));
    EXPECT_TRUE(drew_text("100 EDNA CAN BEGIN FINAL ZOLTRIVA"));
    // 9 x 32 - 30 wide, centred.
    EXPECT_TRUE(drew("game0 3 31 176 EDNA DID NOT EARN ENOUGH TO PLAY"));
    EXPECT_TRUE(drew("game0 3 100 196 FINAL ZOLTRIVA"));
    EXPECT_FALSE(drew_text("EDNA     WAGERED     $0"));
    // The reveal, seat 0 then seat 2, and the correct question last.
    const int first = log_line("ARTHUR     WAGERED     $1000");
    // Positions in the log stand for order in time: each later search starts from the line found
    // before it.
    const int second = log_line("CYRIL     WAGERED     $1");
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first);
    EXPECT_GT(log_line("game0 3 56 196 ***  CORRECT QUESTION  ***", first), first);
    EXPECT_GT(log_line("game0 3 65 196 <<<  WRONG QUESTION  >>>", second), second);
    // The same words serve twice: on baseline 196 as a player's verdict, on 176 as the heading
    // over the correct question. The baseline tells them apart.
    const int last = log_line("game0 3 56 176 ***  CORRECT QUESTION  ***", second);
    EXPECT_GT(last, second);
    EXPECT_GT(log_line(" 196 OSLO?", last), last);
    EXPECT_EQ(final_wagers[0], 1000);
    EXPECT_EQ(final_wagers[2], 1);
    // The response was typed in small letters and is stored in capitals.
    EXPECT_STREQ(final_responses[2], "BERGEN");
}

TEST_F(FinalRound, TheScreenIsBlankedRightAfterEachResponse) {
    play("key SPACE\n" + wager("5") + respond("1", "oslo") + "key SPACE\n" + wager("5") +
             respond("1", "oslo"),
         2, 10, 10, 0);
    ASSERT_EQ(status, -1);
    // The first "o" typed belongs to the response, so the next Enter after it ends the response
    // and not the wager before it.
    const int response_end = log_line("key 0x0d ENTER", log_line("key 0x6f o"));
    const int next_seat = log_line("EDNA CAN BEGIN");
    // Setting the mode again is what blanks the screen, and it has to fall between the first
    // player's Enter and the second player's invitation.
    const int blank = log_line("mode 4 0 16", response_end);
    EXPECT_GT(blank, response_end);
    EXPECT_LT(blank, next_seat);
    // The first OSLO logged after that Enter already carries its question mark, so the bare
    // response is not drawn again before it.
    EXPECT_EQ(log_line("OSLO", response_end), log_line("OSLO?", response_end));
    EXPECT_EQ(contestants[0].score, 15);
    EXPECT_EQ(contestants[1].score, 15);
}

// A right response with a wager of 0 leaves 1 at 1 and still plays the "correct" tune; a wrong one
// with all 500 wagered gives 500 - 500 = 0.
TEST_F(FinalRound, AWagerOfNothingLeavesTheScoreAndTheWholeScoreWrongLeavesNothing) {
    play("key SPACE\n" + wager("0") + respond("1", "oslo") + "key SPACE\n" + wager("500") +
             respond("1", "bergen"),
         2, 1, 500, 0);
    ASSERT_EQ(status, -1);
    EXPECT_EQ(contestants[0].score, 1);
    EXPECT_EQ(contestants[1].score, 0);
    EXPECT_TRUE(drew_text("ARTHUR     WAGERED     $0"));
    EXPECT_EQ(tunes("correct"), 1);
    EXPECT_EQ(tunes("wrong"), 1);
}

// The only human seat has -100 and may not play. The computer seats have money, yet they neither
// wager nor appear in a reveal, and seat 1 keeps its 900.
TEST_F(FinalRound, WhenNobodyMayPlayThereIsNoRevealAndComputerSeatsOnlyHearTheirTune) {
    play("key SPACE\nkey SPACE\n", 1, -100, 900, 400);
    ASSERT_EQ(status, -1);
    EXPECT_TRUE(drew_text("ARTHUR DID NOT EARN ENOUGH TO PLAY"));
    EXPECT_TRUE(drew_text("ARTHUR CAN BEGIN FINAL ZOLTRIVA"));
    EXPECT_FALSE(drew_text("EDNA CAN BEGIN FINAL ZOLTRIVA"));
    EXPECT_FALSE(drew_text("CYRIL CAN BEGIN FINAL ZOLTRIVA"));
    EXPECT_FALSE(drew_text("WAGERED     $900"));
    EXPECT_FALSE(drew_text("CORRECT QUESTION  ***"));
    EXPECT_EQ(tunes("select"), 4);  // seat 0 twice, one for each computer seat
    EXPECT_EQ(tunes("wrong_sweep"), 1);
    EXPECT_EQ(contestants[1].score, 900);
}

TEST_F(FinalRound, TheInstructionsWaitForAKeyOnEachPage) {
    // F9 switches the sound off without counting as the awaited key, so SPACE and x are left to
    // answer the two pages. The sound was on at the start because run sets it.
    const int ended = run("key F9\nkey SPACE\nkey x\n", 1, [] { final_instructions(); });
    ASSERT_EQ(ended, -1);
    EXPECT_EQ(sound_on, 0);
    int prompts = 0;
    for (const std::string& text : texts()) prompts += text == "lib1 3 1 200 PRESS ANY KEY....";
    EXPECT_EQ(prompts, 2);
    EXPECT_TRUE(drew("game0 3 24 40 EACH CONTESTANT WILL BE GIVEN THE"));
    EXPECT_TRUE(drew("game0 3 33 130 WILL BEGIN BY CHOOSING A WAGER."));
    // The second prompt is the last text drawn, so nothing follows the final key press.
    EXPECT_EQ(texts().back(), "lib1 3 1 200 PRESS ANY KEY....");
    EXPECT_EQ(session->lines("mode").back(), "mode 4 1 17");
}

}  // namespace
