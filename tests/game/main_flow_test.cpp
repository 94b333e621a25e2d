// The start of the program: the command-line words, the opening theme, and
// the key wait that F9 and END act on.
#include "game/main_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state.h"
#include "game_session.h"
#include "sound/speaker_driver.h"

namespace {

using MainFlow = GameSession;

int run_with(zv_test::HeadlessSession& session, const std::vector<const char*>& words) {
    return session.ends_with([&] { run_game(static_cast<int>(words.size()), words.data()); });
}

TEST_F(MainFlow, EndTwiceEndsTheProgramInOrder) {
    start_bare("key END\nkey END\n");
    EXPECT_EQ(run_with(*session, {}), 0);
    const std::vector<std::string> modes = session->lines("mode");
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.front(), "mode 4 0 16");
    EXPECT_EQ(modes.back(), "mode 3 0 0");
    EXPECT_EQ(session->lines("tune"), (std::vector<std::string>{"tune theme 23"}));
    EXPECT_FALSE(sound_installed);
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
        EXPECT_EQ(run_with(*session, c.words), 0);
        EXPECT_EQ(sound_on, c.sound);
        EXPECT_EQ(mono_display, c.mono);
    }
}

TEST_F(MainFlow, WithSoundOffTheThemeIsStartedAndMutedAtOnce) {
    start_bare("key END\nkey END\n");
    EXPECT_EQ(run_with(*session, {"OFF"}), 0);
    EXPECT_EQ(session->lines("tune"), (std::vector<std::string>{"tune theme 23"}));
    const auto& changes = session->speaker();
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].sounding) continue;
        ASSERT_LT(i + 1, changes.size());
        EXPECT_EQ(changes[i + 1].when, changes[i].when) << "the speaker sounded";
    }
}

TEST_F(MainFlow, F9BringsAMutedThemeIn) {
    start_bare("key F9\nwait 1\nkey END\nkey END\n");
    EXPECT_EQ(run_with(*session, {"off"}), 0);
    EXPECT_EQ(sound_on, 1);
    bool heard = false;
    const auto& changes = session->speaker();
    for (std::size_t i = 0; i + 1 < changes.size(); ++i)
        heard |= changes[i].sounding && changes[i + 1].when > changes[i].when;
    EXPECT_TRUE(heard);
}

}  // namespace
