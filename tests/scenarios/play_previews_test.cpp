// The play previews run as the real program on a real question set: a
// turn, the two bonus wager rules and the final round, played from key
// scripts, with the verdicts and the scores the log shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "preview_run.h"

namespace {

namespace fs = std::filesystem;

// A preview run with what its log and shots tell.
class PlayPreview {
 public:
    // Runs preview `name` with `script`; the exit status.
    int run(const std::string& name, const std::string& script) {
        result_ = game_.run("--preview " + name, script);
        return result_.status;
    }

    fs::path shots() const { return result_.shots; }
    // True when the log has a line ending with " " + `event`.
    bool logged(const std::string& event) const { return at(event) != std::string::npos; }
    // Where `event` first appears in the log, npos when not.
    std::size_t at(const std::string& event) const { return result_.log.find(" " + event + "\n"); }
    // The play before the preview's closing wait used exactly the keys given.
    bool ended_after_play() const { return result_.ended_after_last_key(); }

 private:
    PreviewRun game_;
    RunResult result_;
};

// The score figure of seat s (library font 1, right-aligned at 81 + 104 s).
std::string score_event(int s, const std::string& figure) {
    const int x = 81 + 104 * static_cast<int>(s) - 6 * static_cast<int>(figure.size());
    return "text lib1 3 " + std::to_string(x) + " 81 " + figure;
}

TEST(PlayPreviews, ATurnOfSilenceAfterAnUnansweredResponse) {
    PlayPreview game;
    // Seat 0 rings in and never picks a phrase; seat 1 lets the second
    // window pass; the computer seat may ring in on its own.
    const int status = game.run("turn",
                                "shot board\nkey 1\nkey 1\nshot clue\nkey a\nwait 31\n"
                                "wait 8\nwait 8\nshot next\nkey SPACE\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(game.logged("text game0 3 1 144 ARTHUR"));
    EXPECT_TRUE(game.logged("text game0 3 65 186 <<<  WRONG QUESTION  >>>"));
    EXPECT_TRUE(game.logged(score_event(0, "1100")));
    EXPECT_TRUE(fs::exists(game.shots() / "clue.png"));
    EXPECT_TRUE(fs::exists(game.shots() / "next.png"));
}

TEST(PlayPreviews, BothBonusWagerRulesWithTheirRefusals) {
    PlayPreview game;
    const int status = game.run("bonus",
                                "key 1\nkey 1\nshot typed\ntype 1201\nkey ENTER\ntype 4\n"
                                "key ENTER\ntype 300\nkey ENTER\nwait 31\n"
                                "key 2\nkey 1\nshot keyed\nkey 7\nkey 4\nwait 31\nkey SPACE\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(game.logged("text game0 3 1 186 WANT TO WAGER ($5 TO $1200)?"));
    EXPECT_TRUE(game.logged("text game0 3 1 164 BRUNO, WHICH DO YOU WANT TO WAGER?"));
    EXPECT_TRUE(game.logged(score_event(0, "900")));
    EXPECT_TRUE(game.logged(score_event(1, "-700")));
    EXPECT_TRUE(game.logged("tune error 128"));             // the key "7"
    EXPECT_FALSE(game.logged("text lib0 3 257 154 0:07"));  // nobody rang in
    EXPECT_TRUE(game.ended_after_play());
    EXPECT_TRUE(fs::exists(game.shots() / "keyed.png"));
}

TEST(PlayPreviews, TheFinalRoundWithOnePlayerAndTwoWhoMayNotPlay) {
    PlayPreview game;
    const int status = game.run("final",
                                "key SPACE\nkey SPACE\nkey SPACE\nshot wager\ntype 1300\n"
                                "key ENTER\ntype 700\nkey ENTER\nwait 31\n"
                                "key SPACE\nshot not_enough\nkey SPACE\nkey SPACE\nkey SPACE\n"
                                "shot end\nkey SPACE\n");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(game.logged("text game0 3 1 196 WANT TO WAGER ($0 TO $1200)?"));
    EXPECT_TRUE(game.logged("text game0 3 27 176 BRUNO DID NOT EARN ENOUGH TO PLAY"));
    EXPECT_TRUE(game.logged("text game0 3 27 176 CYRIL DID NOT EARN ENOUGH TO PLAY"));
    const std::size_t reveal = game.at("text game0 1 64 176 ARTHUR     WAGERED     $700");
    ASSERT_NE(reveal, std::string::npos);
    EXPECT_GT(game.at("text game0 3 65 196 <<<  WRONG QUESTION  >>>"), reveal);
    EXPECT_TRUE(game.logged(score_event(0, "500")));
    EXPECT_GT(game.at("text game0 3 56 176 ***  CORRECT QUESTION  ***"), reveal);
    EXPECT_TRUE(game.ended_after_play());
    EXPECT_TRUE(fs::exists(game.shots() / "end.png"));
}

}  // namespace
