// Filling the seats: the number of players, the computer's seats with names
// and pictures kept apart from the earlier seats, and each human seat's
// gender and character.
#include "game/contestant_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "champions/champions.h"
#include "game/game_state.h"
#include "game_session.h"
#include "pictures/picture_store.h"
#include "sound/speaker_driver.h"
#include "support/headless_session.h"

namespace {

// Seats are set up by writing the global contestants records directly; logged() reads the
// session's log, so it needs a start() before it.
class ContestantSetup : public GameSession {
 protected:
    // Clears the whole field first, so no letters of a longer earlier name stay behind the new
    // one. The field is 8 bytes, so a name may have 7 letters at most. The score and
    // computer_played stay as they were.
    void seat(int s, const char* name, int gender, int character) {
        std::memset(contestants[s].name, 0, sizeof contestants[s].name);
        std::strcpy(contestants[s].name, name);
        contestants[s].gender = static_cast<int16_t>(gender);
        contestants[s].character = static_cast<int16_t>(character);
    }
    bool logged(const std::string& text) const {
        return session->log().find(text) != std::string::npos;
    }
};

// Of the five keys only 2 is an answer. F9 is refused like the others but still switches the
// sound, so sound_on goes from 1 to 0 while the prompt keeps waiting.
TEST_F(ContestantSetup, ThePlayerCountTakesOnlyOneToThree) {
    start("key 0\nkey 4\nkey a\nkey F9\nkey 2\n");
    reset_game();
    sound_on = 1;
    int count = 0;
    EXPECT_EQ(session->ends_with([&] { count = ask_player_count(); }), -1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(sound_on, 0);
    EXPECT_TRUE(logged("text game0 3 29 186 NUMBER OF PLAYERS (1, 2 OR 3)?"));
    EXPECT_EQ(session->lines("text").back(), "text lib0 3 276 185 2");
}

TEST_F(ContestantSetup, ComputerSeatsTakeNamesAndPicturesNoEarlierSeatHas) {
    const char* seat0_names[] = {"OLM", "TREVA", "MARNO", "PELIX", "SUVA", "ZED"};
    std::set<std::string> seat1_names_after_olm;
    start("");
    // At 64 ticks a second the announcements' waits pass quickly.
    sound_install();
    // Seat 0 is OLM in trials 0, 6, 12 and so on to 36, where the clock moves on by 1, 7, 6, 5, 4,
    // 3 and 2 ticks.
    for (int trial = 0; trial < 40; ++trial) {
        SCOPED_TRACE(trial);
        reset_game();
        seat(0, seat0_names[trial % 6], trial % 2, trial % 4);
        // The generator is seeded from the clock, so each trial starts later.
        zv_test::advance_ticks(static_cast<uint32_t>(1 + trial % 7));
        fill_computer_seat(1, "CONTESTANT 2");
        fill_computer_seat(2, "CONTESTANT 3");
        const Contestant* c = contestants;
        EXPECT_STRNE(c[1].name, c[0].name);
        EXPECT_STRNE(c[2].name, c[0].name);
        EXPECT_STRNE(c[2].name, c[1].name);
        // Comparing character numbers alone is stricter than comparing pictures: a man and a woman
        // with the same character have different pictures (gender * 4 + character), yet would fail
        // here.
        EXPECT_NE(c[1].character, c[0].character);
        EXPECT_NE(c[2].character, c[0].character);
        EXPECT_NE(c[2].character, c[1].character);
        for (int s = 1; s < 3; ++s) {
            EXPECT_EQ(c[s].computer_played, 1);
            // n ends at default_name_count if the name is not in the list; the ASSERT then leaves
            // the test before n is used as an index.
            int n = 0;
            while (n < default_name_count && std::strcmp(default_names[n], c[s].name) != 0) ++n;
            ASSERT_LT(n, default_name_count);
            EXPECT_EQ(c[s].gender, default_genders[n]);
        }
        if (std::strcmp(c[0].name, "OLM") == 0) seat1_names_after_olm.insert(c[1].name);
    }
    // The set holds only the seven trials with OLM on seat 0: seat 1 must never repeat OLM, and
    // TREVA must have come up at least once.
    EXPECT_EQ(seat1_names_after_olm.count("OLM"), 0u);
    EXPECT_EQ(seat1_names_after_olm.count("TREVA"), 1u);
}

TEST_F(ContestantSetup, AComputerSeatIsAnnouncedLetterByLetterAboveItsPodium) {
    start("");
    reset_game();
    seat(0, "ANNA", 1, 0);
    fill_computer_seat(2, "CONTESTANT 3");
    const std::string name = contestants[2].name;
    EXPECT_TRUE(logged("text lib0 3 213 176 CONTESTANT 3"));
    for (std::size_t j = 0; j < name.size(); ++j) {
        EXPECT_TRUE(logged("text lib0 3 " + std::to_string(213 + 9 * j) + " 186 " + name[j]));
    }
    // The name is centred on x 265 at 4.5 pixels a letter, the half rounded down: five letters
    // take off 20 + 2 and start at 243.
    const int length = static_cast<int>(name.size());
    EXPECT_EQ(session->lines("text").back(),
              "text lib0 2 " + std::to_string(265 - (4 * length + length / 2)) + " 104 " + name);
}

// A picture is taken only if an earlier seat has both the same gender and the same character. Y
// steps through characters 0 to 3 and wraps: a man on seat 1 starts at 1, and three Y give 2, 3
// and then 1 again, because 0 belongs to seat 0.
TEST_F(ContestantSetup, HumanSeatsNeverShowAnEarlierSeatsPicture) {
    struct Case {
        const char* what;
        int seat;
        const char* keys;  // the gender, then the new-character answers
        int gender;
        int character;
    };
    // Seat 0 is a man with picture 0, seat 1 a man with picture 1.
    const Case cases[] = {
        {"seat 0 keeps picture 0", 0, "m\nn\n", 0, 0},
        {"a woman on seat 1 may take picture 0", 1, "F\nN\n", 1, 0},
        {"a man on seat 1 starts past seat 0's picture", 1, "M\nN\n", 0, 1},
        {"cycling on seat 1 skips seat 0's picture", 1, "M\nY\nY\nY\nN\n", 0, 1},
        {"seat 2 starts past both", 2, "M\nN\n", 0, 2},
        {"seat 2 cycles between the two left", 2, "M\nY\nN\n", 0, 3},
        {"seat 2 comes round again", 2, "M\nY\nY\nN\n", 0, 2},
        {"other keys are ignored, F9 is no answer", 0, "x\n7\nF9\nF\nq\nF9\nN\n", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string script;
        // Puts each answer on a script line of its own. Every answer, the last one too, must end
        // in a newline, or strchr returns null and the loop has no end to step from.
        for (const char* k = c.keys; *k != '\0';) {
            const char* end = std::strchr(k, '\n');
            script += "key " + std::string(k, end) + "\n";
            k = end + 1;
        }
        start(script);
        reset_game();
        seat(0, "ANNA", 0, 0);
        if (c.seat == 2) seat(1, "BORIS", 0, 1);
        // Written last, so that in the seat 0 cases it replaces ANNA.
        seat(c.seat, "NEW", 0, 0);
        sound_on = 1;
        EXPECT_EQ(session->ends_with([&] { choose_character(c.seat, no_champion); }), -1);
        EXPECT_EQ(contestants[c.seat].gender, c.gender);
        EXPECT_EQ(contestants[c.seat].character, c.character);
        EXPECT_EQ(seat_picture[c.seat], c.gender * 4 + c.character);
        EXPECT_EQ(sound_on, 1);  // F9 twice, or not at all
    }
}

TEST_F(ContestantSetup, TheQuestionsAndTheirAnswersStandInTheirPlaces) {
    start("key M\nkey Y\nkey N\n");
    reset_game();
    seat(0, "ANNA", 0, 0);
    choose_character(0, no_champion);
    EXPECT_TRUE(logged("text game0 3 36 186 ARE YOU MALE OR FEMALE (M/F)?"));
    EXPECT_TRUE(logged("text lib0 3 278 185 M"));
    EXPECT_TRUE(logged("text game0 3 1 186 WOULD YOU LIKE A NEW CHARACTER (Y/N)?"));
    EXPECT_TRUE(logged("text lib0 3 310 185 Y"));
    EXPECT_TRUE(logged("text lib0 3 310 185 N"));
    EXPECT_TRUE(logged("text lib0 2 39 104 ANNA"));
}

// The stored entry has character 2 and gender 1, which replace the seat's own zeros and give
// picture 1 * 4 + 2 = 6. The script is empty because neither question may be asked.
TEST_F(ContestantSetup, AReturningChampionKeepsThePictureStoredWithTheChampion) {
    start("");
    reset_game();
    seat(0, "ANNA", 1, 2);
    seat(1, "ZED", 0, 0);
    champions[3] = ChampionEntry{"ZED", 9000, 2, 1};
    choose_character(1, 3);
    // The same picture as seat 0: a champion is not compared.
    EXPECT_EQ(contestants[1].gender, 1);
    EXPECT_EQ(contestants[1].character, 2);
    EXPECT_EQ(seat_picture[1], 6);
    EXPECT_FALSE(logged("(M/F)"));
    EXPECT_FALSE(logged("(Y/N)"));
}

TEST_F(ContestantSetup, NamesUnderThePodiumsAreCentredOnTheirSeats) {
    struct Case {
        int seat;
        const char* name;
        int x;
    };
    // The seats' centres are x 57, 161 and 265. OLM takes 12 + 1 off 161 and starts at 148.
    const Case cases[] = {{0, "A", 53},      {0, "ANNA", 39},  {0, "ABCDEFG", 26}, {1, "OLM", 148},
                          {1, "MARNO", 139}, {2, "SUVA", 247}, {2, "ABCDEFG", 234}};
    for (const Case& c : cases) {
        for (int mono : {0, 1}) {
            start("");
            // Has to follow start(), which puts mono_display back to 0.
            mono_display = mono;
            seat(c.seat, c.name, 0, 0);
            draw_podium_name(c.seat);
            EXPECT_EQ(session->lines("text").back(), "text lib0 " + std::to_string(mono ? 0 : 2) +
                                                         " " + std::to_string(c.x) + " 104 " +
                                                         c.name);
        }
    }
}

}  // namespace
