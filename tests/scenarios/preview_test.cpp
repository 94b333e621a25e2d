// The developer previews, run as the real program: each shows its screens
// from a loaded question set and waits for a key after each, so a key script
// can take a shot of every stage; the run ends in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "preview_run.h"

namespace {

namespace fs = std::filesystem;

// The log's lines of one kind, without their time stamps.
std::vector<std::string> events(const std::string& log, const std::string& word) {
    std::vector<std::string> found;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos &&
            line.compare(space + 1, word.size() + 1, word + " ") == 0) {
            found.push_back(line.substr(space + 1));
        }
    }
    return found;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines) {
        if (l == line) return true;
    }
    return false;
}

// A script that shoots each of `names` and presses a key after it.
std::string shots_script(const std::vector<std::string>& names) {
    std::string script;
    for (const auto& name : names) script += "shot " + name + "\nkey SPACE\n";
    return script;
}

TEST(Previews, EachStageWaitsForAKeyAndTheRunEndsInOrder) {
    struct Case {
        const char* preview;
        std::vector<std::string> stages;
    };
    const Case cases[] = {
        {"title", {"title", "farewell"}},
        {"board", {"first", "double"}},
        {"played", {"played"}},
        {"highlight", {"column", "phrases"}},
        {"values",
         {"v100", "v200", "v300", "v400", "v500", "v2_200", "v2_400", "v2_600", "v2_800",
          "v2_1000"}},
        {"clue", {"longest", "eight", "final"}},
        {"podiums", {"all", "one"}},
        {"flash", {"seat0", "seat0_end", "seat1", "seat1_end", "seat2", "seat2_end"}},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    Case reactions{"reactions", {}};
    for (int batch = 0; batch < 3; ++batch) {
        for (int seat = 0; seat < 3; ++seat) {
            for (const char* kind : {"pleased", "disappointed"}) {
                reactions.stages.push_back("batch" + std::to_string(batch) + "_seat" +
                                           std::to_string(seat) + "_" + kind);
            }
        }
    }
    all.push_back(reactions);
    PreviewRun game;
    for (const Case& c : all) {
        const RunResult run =
            game.run(std::string("--preview ") + c.preview, shots_script(c.stages));
        EXPECT_EQ(run.status, 0) << c.preview << ": " << game.standard_error();
        for (const auto& stage : c.stages) {
            EXPECT_TRUE(fs::exists(run.shots + "/" + stage + ".png")) << c.preview << " " << stage;
        }
        // Every stage waited for its key: one key delivered a stage.
        EXPECT_EQ(events(run.log, "key").size(), c.stages.size()) << c.preview;
        EXPECT_TRUE(run.ended_after_last_key()) << c.preview;
    }
}

TEST(Previews, BoardsAreDrawnInTheBoardsColours) {
    PreviewRun game;
    const RunResult run = game.run("--preview board", shots_script({"first", "double"}));
    const auto modes = events(run.log, "mode");
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back(), "mode 4 1 17");
    EXPECT_TRUE(has(modes, "mode 4 0 16"));  // the double round's title
}

TEST(Previews, EightLineClueFillsLinesEightyToOneHundredFifty) {
    PreviewRun game;
    const RunResult run = game.run("--preview clue", shots_script({"longest", "eight", "final"}));
    std::vector<int> baselines;
    for (const auto& text : events(run.log, "text")) {
        std::istringstream fields(text);
        std::string word, font;
        int colour = 0, x = 0, y = 0;
        fields >> word >> font >> colour >> x >> y;
        if (font == "game0" && y >= 80) baselines.push_back(y);
    }
    // The set's longest clue, then the eight lines, then the final clue.
    const std::vector<int> eight = {80, 90, 100, 110, 120, 130, 140, 150};
    EXPECT_NE(std::search(baselines.begin(), baselines.end(), eight.begin(), eight.end()),
              baselines.end());
}

TEST(Previews, ChosenValuePlaysTheRisingSweepUnlessTheSoundIsOff) {
    PreviewRun game;
    const RunResult on = game.run("--preview highlight", shots_script({"column", "phrases"}));
    EXPECT_TRUE(has(events(on.log, "tune"), "tune rising_sweep 255"));
    const RunResult off = game.run("--preview highlight off", shots_script({"column", "phrases"}));
    EXPECT_FALSE(has(events(off.log, "tune"), "tune rising_sweep 255"));
    EXPECT_EQ(off.status, 0);
}

TEST(Previews, AnUnknownNameIsAnError) {
    PreviewRun game;
    const RunResult run = game.run("--preview nothing", "");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(game.standard_error().find("no preview named nothing"), std::string::npos);
}

}  // namespace
