// A human seat registers: the returning-champion question when there is a
// list, the selection with its keys and its check against earlier seats,
// and the typed name, upper-cased and tidied.
#include <gtest/gtest.h>

#include <cstring>

#include "champions_fixture.h"
#include "game/game_state.h"

namespace {

// Runs one registration from a key script and lets the tests search the session's log. A test that
// needs a list writes the champions file before it calls register_seat.
class Registration : public ChampionsTest {
 protected:
    // Seats before `seat` go by `names`; then `seat` registers.
    void register_seat(int seat, const std::vector<std::string>& names, const std::string& script) {
        start(script);
        reset_game();
        // The names go in after reset_game, so the registration finds them whatever the reset does
        // to the seats.
        for (std::size_t s = 0; s < names.size(); ++s)
            std::strcpy(contestants[s].name, names[s].c_str());
        // A result of -1 means that the registration returned and the program did not end.
        EXPECT_EQ(session->ends_with([&] { register_contestant(seat, labels[seat]); }), -1);
    }
    // Matches part of a line too, anywhere in the session's log.
    bool logged(const std::string& text) const {
        return session->log().find(text) != std::string::npos;
    }

    static constexpr const char* labels[3] = {"CONTESTANT 1", "CONTESTANT 2", "CONTESTANT 3"};
    // ZED is entry 0 and MAX entry 1, the values champion_index takes when they are chosen.
    const std::string two_champions =
        champions_file_image({champion_record("ZED", 9000, 2, 1), champion_record("MAX", 3000, 1, 0)});
};

TEST_F(Registration, WithoutAListTheNameIsTypedAtOnce) {
    register_seat(0, {}, "type bob\nkey ENTER\n");
    EXPECT_FALSE(logged("RETURNING"));
    EXPECT_TRUE(logged("text game0 3 1 176 CONTESTANT 1"));
    EXPECT_TRUE(logged("text game0 3 1 186 PLEASE TYPE YOUR NAME THEN PRESS RETURN"));
    EXPECT_STREQ(contestants[0].name, "BOB");
    EXPECT_EQ(champion_index[0], -1);
}

TEST_F(Registration, TypedNamesAreUpperCasedAndTidied) {
    struct Case {
        const char* typed;
        const char* name;
    };
    // The limit counts the characters as typed, before spaces are tidied: "jo  ann" is just seven
    // long and then shrinks to "JO ANN".
    const Case cases[] = {
        {"anna", "ANNA"},
        {" anna  bee", "ANNA"},  // seven characters at most: " ANNA  " tidied
        {"jo  ann", "JO ANN"},
        {"abcdefghij", "ABCDEFG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        register_seat(0, {}, std::string("type ") + c.typed + "\nkey ENTER\n");
        EXPECT_STREQ(contestants[0].name, c.name);
    }
}

// The first ENTER comes with nothing typed and the second after a single space, which tidies to
// nothing. Both lead back to the question, and EVE is the first name accepted.
TEST_F(Registration, AnEmptyNameIsAskedForAgain) {
    register_seat(0, {}, "key ENTER\ntype  \nkey ENTER\ntype EVE\nkey ENTER\n");
    EXPECT_STREQ(contestants[0].name, "EVE");
}

// The name is typed in small letters, so the comparison must come after upper-casing. Seat 2 is
// checked against both earlier seats, with the match in either place. The message for seat 1 has
// two spaces after "TAKEN.", the one for seat 2 has one.
TEST_F(Registration, ATypedNameAnEarlierSeatHasIsRefused) {
    struct Case {
        int seat;
        std::vector<std::string> earlier;
        const char* message;
    };
    const Case cases[] = {
        {1, {"ANNA"}, "text game0 3 1 196 NAME TAKEN.  TRY ANOTHER."},
        {2, {"BEA", "ANNA"}, "text game0 3 1 196 NAME TAKEN. TRY ANOTHER."},
        {2, {"ANNA", "BEA"}, "text game0 3 1 196 NAME TAKEN. TRY ANOTHER."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat);
        register_seat(c.seat, c.earlier, "type anna\nkey ENTER\ntype CLEO\nkey ENTER\n");
        EXPECT_TRUE(logged(c.message));
        EXPECT_STREQ(contestants[c.seat].name, "CLEO");
    }
}

TEST_F(Registration, NoComesBackToTypingAName) {
    put_champs_file(two_champions);
    // The x is no answer and the question goes on waiting; a small n counts as no and is shown as
    // N.
    register_seat(0, {}, "key x\nkey n\ntype MAX\nkey ENTER\n");
    EXPECT_TRUE(logged("text game0 3 1 186 ARE YOU RETURNING CHAMPION (Y/N)?"));
    EXPECT_TRUE(logged("text lib0 3 284 185 N"));
    // A typed name is not compared with the list.
    EXPECT_STREQ(contestants[0].name, "MAX");
    EXPECT_EQ(champion_index[0], -1);
    EXPECT_EQ(prior_winnings[0], 0);
}

TEST_F(Registration, AReturningChampionIsChosenFromTheList) {
    put_champs_file(two_champions);
    // Up at the top and Down at the bottom do nothing; END is not the quit
    // key here.
    register_seat(0, {}, "key Y\nkey UP\nkey DOWN\nkey DOWN\nkey END\nkey ENTER\n");
    EXPECT_TRUE(logged("text game0 2 100 30 CHAMPIONS LIST"));
    EXPECT_TRUE(logged("text game0 1 60 60 ZED"));
    // Rows in this selection are 8 lines apart, so MAX, the second entry, stands at 60 + 8 = 68.
    EXPECT_TRUE(logged("text game0 1 220 68 3000"));
    EXPECT_FALSE(logged("To exit hit END."));
    EXPECT_STREQ(contestants[0].name, "MAX");
    EXPECT_EQ(champion_index[0], 1);
    // Choosing an entry also carries its winnings over to the seat.
    EXPECT_EQ(prior_winnings[0], 3000);
}

TEST_F(Registration, AChampionAnEarlierSeatTookIsRefused) {
    put_champs_file(two_champions);
    // After the refusal the marker is still on ZED, so one DOWN reaches MAX.
    register_seat(1, {"ZED"}, "key Y\nkey ENTER\nkey DOWN\nkey ENTER\n");
    EXPECT_TRUE(logged("text game0 3 60 166 NAME TAKEN. TRY ANOTHER."));
    EXPECT_STREQ(contestants[1].name, "MAX");
    EXPECT_EQ(champion_index[1], 1);
}

// Moving the marker chooses nothing: ESC after DOWN leaves the seat's index at -1, and the typed
// name counts.
TEST_F(Registration, EscapeLeavesTheListForTyping) {
    put_champs_file(two_champions);
    register_seat(1, {"ANNA"}, "key Y\nkey DOWN\nkey ESC\ntype NEWT\nkey ENTER\n");
    EXPECT_TRUE(logged("PLEASE TYPE YOUR NAME THEN PRESS RETURN"));
    EXPECT_STREQ(contestants[1].name, "NEWT");
    EXPECT_EQ(champion_index[1], -1);
}

TEST_F(Registration, F9SwitchesTheSoundAtTheQuestionAndInTheList) {
    put_champs_file(two_champions);
    sound_on = 1;
    // The sound goes from 1 to 0 at the question, then to 1 and back to 0 in the list. ENTER
    // without a move takes the first entry, ZED.
    register_seat(0, {}, "key F9\nkey Y\nkey F9\nkey F9\nkey ENTER\n");
    EXPECT_EQ(sound_on, 0);
    EXPECT_STREQ(contestants[0].name, "ZED");
}

}  // namespace
