// Recordings of headless runs: a whole game recorded with --record replays
// from the recording alone to the same log (timing included), the same
// screenshots and the same files; a recording cut short replays up to its
// end and stops as a key script does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game_bot.h"
#include "support/headless_session.h"

namespace zv_scenario {
namespace {

namespace fs = std::filesystem;

// The program headless in `run`'s game directory with `keys`, more options
// after; its exit status.
int run_headless(const ScenarioRun& run, const fs::path& keys, const std::string& more) {
    const std::string command = std::string(ZOLTRIVA_EXE) + " --headless --dir " +
                                run.game_directory().string() + " --keys " + keys.string() + " " +
                                more + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// A three-player game the bot plays (one seat wrong, one right, one
// silent), with screenshots of its prompts, then played again from the
// bot's script and recorded.
class RecordedGame : public testing::Test {
 protected:
    void SetUp() override {
        SeatPlan anna{.names = {"ANNA"}, .answer = Answer::wrong};
        SeatPlan boris{.names = {"BORIS"}, .answer = Answer::right};
        SeatPlan cleo{.names = {"CLEO"}, .answer = Answer::silent};
        GamePlan plan{.players = 3, .seats = {anna, boris, cleo}};
        ScenarioRun bot_run;
        const ScenarioResult played = bot_run.play({plan}, {},
                                                   {{"players", "NUMBER OF PLAYERS (1, 2 OR 3)?"},
                                                    {"phrase", "CHOOSE THE CORRECT PHRASE"}});
        ASSERT_EQ(played.status, 0);
        recorded_.put_file("keys.txt", played.script);
        ASSERT_EQ(run_headless(recorded_, recorded_.game_directory() / "keys.txt",
                               "--record " + recording().string() + " --log " +
                                   (recorded_.game_directory() / "log.txt").string() + " --shots " +
                                   recorded_.shots_directory().string()),
                  0);
        log_ = recorded_.file("log.txt");
    }

    fs::path recording() const { return recorded_.game_directory() / "game.rec"; }

    ScenarioRun recorded_;  // the recorded run's game directory
    std::string log_;       // its event log
};

TEST_F(RecordedGame, ReplaysToTheSameLogShotsAndFiles) {
    const std::string recording_text = recorded_.file("game.rec");
    EXPECT_EQ(recording_text.find(recorded_.game_directory().string()), std::string::npos)
        << "a recording names no directory of the machine it was made on";
    ScenarioRun replay;
    const fs::path copy = replay.game_directory() / "game.rec";
    replay.put_file("game.rec", recording_text);
    ASSERT_EQ(run_headless(replay, copy,
                           "--log " + (replay.game_directory() / "log.txt").string() + " --shots " +
                               replay.shots_directory().string()),
              0);
    EXPECT_EQ(replay.file("log.txt"), log_);
    for (const char* name : {"champs.zv", "flags.zv"}) {
        bool exists = false;
        EXPECT_EQ(replay.file(name, &exists), recorded_.file(name)) << name;
        EXPECT_TRUE(exists) << name;
    }
    for (const char* shot : {"players.png", "phrase.png", "exit.png"}) {
        const auto pixels = read_shot(replay.shots_directory() / shot);
        EXPECT_FALSE(pixels.empty()) << shot;
        EXPECT_EQ(pixels, read_shot(recorded_.shots_directory() / shot)) << shot;
    }
}

TEST_F(RecordedGame, ACutRecordingReplaysToItsEndAndStops) {
    // Cut just after the two hundredth key, in the middle of the game.
    std::string cut;
    int keys = 0;
    for (const std::string& line : lines_of(recorded_.file("game.rec"))) {
        cut += line + "\n";
        if (line.find(" key ") != std::string::npos && ++keys == 200) break;
    }
    ScenarioRun replay;
    replay.put_file("cut.rec", cut);
    ASSERT_EQ(run_headless(replay, replay.game_directory() / "cut.rec",
                           "--log " + (replay.game_directory() / "log.txt").string() + " --shots " +
                               replay.shots_directory().string()),
              0);
    // The same game up to the next moment the game is ready for a key, where
    // the replay, out of commands, asks for one (the whole run may have
    // typed the next character of a word there without asking) and ends in
    // order.
    const std::vector<std::string> replayed = lines_of(replay.file("log.txt"));
    const std::vector<std::string> whole = lines_of(log_);
    ASSERT_GE(replayed.size(), 3u);
    ASSERT_LT(replayed.size(), whole.size());
    EXPECT_NE(replayed.back().find(" exit 0"), std::string::npos);
    EXPECT_NE(replayed.end()[-2].find(" await"), std::string::npos);
    const std::vector<std::string> before_end(replayed.begin(), replayed.end() - 2);
    EXPECT_TRUE(std::equal(before_end.begin(), before_end.end(), whole.begin()));
    EXPECT_FALSE(read_shot(replay.shots_directory() / "exit.png").empty());
}

}  // namespace
}  // namespace zv_scenario
