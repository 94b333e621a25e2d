// The main flow on the built game's files: start-up in its order, the
// command-line words, the opening theme, END twice at the first prompt, and
// the seat choices between the rounds and at the end of a game.
#include "game/main_flow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/random.h"
#include "game_session.h"
#include "sound/speaker_driver.h"

namespace {

// A game directory holding every file of the built game.
class MainFlow : public GameSession {
 protected:
    MainFlow() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(ZOLTRIVA_GAME_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name == "flags.zv" || name == "champs.zv") continue;
            fs::remove(game_dir.file(name));
            fs::create_symlink(entry.path(), game_dir.file(name));
        }
    }
    int run_with(const std::vector<const char*>& words) {
        return session->ends_with([&] { run_game(static_cast<int>(words.size()), words.data()); });
    }
    // The index of the first log line holding `text`, or -1.
    int line_of(const std::string& text) const {
        std::istringstream log(session->log());
        std::string line;
        for (int index = 0; std::getline(log, line); ++index) {
            if (line.find(text) != std::string::npos) return index;
        }
        return -1;
    }
};

TEST_F(MainFlow, StartUpRunsInOrderAndEndTwiceEndsAtTheFirstPrompt) {
    start_bare("key END\nkey END\n");
    EXPECT_EQ(run_with({}), 0);
    const std::vector<int> order = {
        line_of("mode 4 0 16"),
        line_of("THE ZOLTRIVA! PROJECT"),
        line_of("questions z"),
        line_of("tune theme 23"),
        line_of("NUMBER OF PLAYERS (1, 2 OR 3)?"),
        line_of("To exit hit END."),
        line_of("THANK YOU FOR PLAYING"),
        line_of("mode 3 0 0"),
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(order[i], 0);
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]);
        }
    }
    EXPECT_EQ(session->lines("tune"), (std::vector<std::string>{"tune theme 23"}));
    EXPECT_EQ(session->lines("mode").back(), "mode 3 0 0");
    EXPECT_FALSE(sound_installed);
    // Quitting before any seat was filled writes no champions file.
    EXPECT_FALSE(std::filesystem::exists(game_dir.file("champs.zv")));
    EXPECT_TRUE(std::filesystem::exists(game_dir.file("flags.zv")));
}

TEST_F(MainFlow, TheWordsAreUpperCasedAndComparedWhole) {
    struct Case {
        std::vector<const char*> words;
        int sound;
        int mono;
    };
    const std::vector<Case> cases = {
        {{}, 1, 0},
        {{"off"}, 0, 0},
        {{"Mono", "OFF"}, 0, 1},
        {{"OFFICE", "MON", "monochrome", "x"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.empty() ? "no words" : c.words[0]);
        start_bare("key END\nkey END\n");
        EXPECT_EQ(run_with(c.words), 0);
        EXPECT_EQ(sound_on, c.sound);
        EXPECT_EQ(mono_display, c.mono);
    }
}

TEST_F(MainFlow, WithSoundOffTheThemeIsStartedAndMutedAtOnce) {
    start_bare("key END\nkey END\n");
    EXPECT_EQ(run_with({"OFF"}), 0);
    EXPECT_EQ(session->lines("tune"), (std::vector<std::string>{"tune theme 23"}));
    const auto& changes = session->speaker();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].sounding) continue;
        ASSERT_LT(i + 1, changes.size());
        EXPECT_EQ(changes[i + 1].when, changes[i].when) << "the speaker sounded";
    }
}

TEST_F(MainFlow, F9AtTheFirstPromptBringsAMutedThemeIn) {
    start_bare("key F9\nwait 1\nkey END\nkey END\n");
    EXPECT_EQ(run_with({"off"}), 0);
    EXPECT_EQ(sound_on, 1);
    bool heard = false;
    const auto& changes = session->speaker();
    for (std::size_t i = 0; i + 1 < changes.size(); ++i)
        heard |= changes[i].sounding && changes[i + 1].when > changes[i].when;
    EXPECT_TRUE(heard);
}

TEST(SeatChoices, TheLowerSeatWinsEveryTie) {
    struct Case {
        int32_t scores[3];
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0},         {{100, 100, 100}, 0, 0},    {{500, 200, 200}, 1, 0},
        {{200, 500, 200}, 0, 1},   {{200, 200, 500}, 0, 2},    {{-100, 300, 300}, 0, 1},
        {{300, -100, -100}, 1, 0}, {{-300, -200, -100}, 0, 2}, {{100, 300, 200}, 0, 1},
        {{300, 100, 200}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scores[0] << " " << c.scores[1] << " " << c.scores[2]);
        for (int s = 0; s < 3; ++s) contestants[s].score = c.scores[s];
        EXPECT_EQ(lowest_scoring_seat(), c.lowest);
        EXPECT_EQ(highest_scoring_seat(), c.highest);
    }
}

// Two draws in a row never agree modulo 30 with this generator (their
// parities alternate), so the step past an equal first position is a
// safeguard the sequence never calls on; the rule is checked all the same.
TEST(SeatChoices, TheDoubleRoundsBonusCluesAlwaysDiffer) {
    for (int seed = 0; seed < 65536; seed += 7) {
        seed_random(static_cast<uint16_t>(seed));
        const int first = random_mod(30);
        const int second = random_mod(30);
        seed_random(static_cast<uint16_t>(seed));
        choose_double_round_bonus_clues();
        ASSERT_EQ(bonus_clues[0], first) << seed;
        // A second position equal to the first moves on by one, 29 to 0.
        ASSERT_EQ(bonus_clues[1], second == first ? (first + 1) % 30 : second) << seed;
    }
}

}  // namespace
