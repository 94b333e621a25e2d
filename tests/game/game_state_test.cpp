// reset_game clears what belongs to one game and keeps what carries over.
#include "game/game_state.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "game/random.h"

namespace {

// Gives the fields values other than those a reset should leave, so a field that reset_game
// forgets shows up. Gender, sound_on and mono_display are set to check that they survive.
void dirty_every_field() {
    current_round = 1;
    current_contestant = 2;
    for (auto& category : clue_used)
        for (int& used : category) used = 1;
    bonus_clues[0] = 4;
    bonus_clues[1] = 9;
    for (int seat = 0; seat < seat_count; ++seat) {
        Contestant& c = contestants[seat];
        std::strcpy(c.name, "SAMPLE");
        c.score = -700;
        c.may_buzz = 0;
        c.character = 3;
        c.gender = static_cast<int16_t>(seat % 2);
        c.computer_played = 1;
        champion_index[seat] = seat;
        prior_winnings[seat] = 12000;
    }
    sound_on = 0;
    mono_display = 1;
}

TEST(GameState, ContestantKeepsTheRecordsLayout) {
    // 8 bytes of name, 4 of score and four 2-byte fields make 20 with no padding; computer_played
    // at 18 is the last.
    EXPECT_EQ(sizeof(Contestant), 8u + 4u + 4u * 2u);
    EXPECT_EQ(offsetof(Contestant, score), 8u);
    EXPECT_EQ(offsetof(Contestant, computer_played), 18u);
}

TEST(GameState, ResetClearsTheGameAndKeepsWhatCarriesOver) {
    dirty_every_field();
    // The fixed seed makes the generator's first draw known, 3680, so the hidden clue is 3680 % 30
    // = 20, not the 4 left by dirty_every_field.
    seed_random(1);
    reset_game();
    EXPECT_EQ(current_round, 0);
    EXPECT_EQ(current_contestant, 0);
    for (auto& category : clue_used)
        for (int used : category) EXPECT_EQ(used, 0);
    for (int seat = 0; seat < seat_count; ++seat) {
        SCOPED_TRACE(seat);
        const Contestant& c = contestants[seat];
        EXPECT_STREQ(c.name, "");
        EXPECT_EQ(c.score, 0);
        EXPECT_EQ(c.may_buzz, 1);
        EXPECT_EQ(c.character, 0);
        EXPECT_EQ(c.computer_played, 0);
        EXPECT_EQ(c.gender, seat % 2);
        EXPECT_EQ(champion_index[seat], no_champion);
        EXPECT_EQ(prior_winnings[seat], 0);
    }
    // One hidden bonus clue in the first round, from the generator.
    EXPECT_EQ(bonus_clues[0], 3680 % 30);
    EXPECT_EQ(bonus_clues[1], no_bonus_clue);
    EXPECT_EQ(sound_on, 0);
    EXPECT_EQ(mono_display, 1);
    // These are globals and this test has no fixture to reset them, so it puts the usual settings
    // back for whatever runs next.
    sound_on = 1;
    mono_display = 0;
}

}  // namespace
