// The end-of-game changes of the list: removal of returning champions who
// lost, the entry of the day's champion, and the sort that keeps the list
// in order of winnings.
#include <gtest/gtest.h>

#include <cstring>

#include "champions_fixture.h"
#include "game/game_state.h"

namespace {

using ChampionsTable = ChampionsTest;

// Entry k is named "C" plus k and holds top - step * k, so a positive step gives a list already in
// order: list_of(4, 10000, 100) runs from C0 with 10000 to C3 with 9700.
std::vector<Champ> list_of(int n, int32_t top, int32_t step) {
    std::vector<Champ> list;
    for (int k = 0; k < n; ++k) list.push_back({"C" + std::to_string(k), top - step * k});
    return list;
}

// Puts a contestant on a seat directly, without registration. An index of -1 means the contestant
// is not on the list. The name is cleared first so that no bytes of a longer one remain behind it,
// and it must fit the field with its ending zero.
void seat(int s, const char* name, int index, int character, int gender, bool computer = false) {
    std::memset(contestants[s].name, 0, sizeof contestants[s].name);
    std::strcpy(contestants[s].name, name);
    champion_index[s] = index;
    contestants[s].character = static_cast<int16_t>(character);
    contestants[s].gender = static_cast<int16_t>(gender);
    contestants[s].computer_played = computer ? 1 : 0;
}

// The sort runs from the highest winnings down and must be stable. In the third case A and C, both
// with 100, stay in that order behind B and D, and F with 200 stays below E with -50 because the
// count of 5 leaves it out.
TEST_F(ChampionsTable, SortingKeepsEqualWinningsInTheirOrder) {
    struct Case {
        std::vector<Champ> before;
        int count;
        std::vector<Champ> after;
    };
    const Case cases[] = {
        {{{"A", 100}, {"B", 100}}, 2, {{"A", 100}, {"B", 100}}},
        {{{"A", 100}, {"B", 300}, {"C", 100}}, 3, {{"B", 300}, {"A", 100}, {"C", 100}}},
        // Only the first `count` entries take part.
        {{{"A", 100}, {"B", 300}, {"C", 100}, {"D", 300}, {"E", -50}, {"F", 200}},
         5,
         {{"B", 300}, {"D", 300}, {"A", 100}, {"C", 100}, {"E", -50}, {"F", 200}}},
        {{{"A", -5}, {"B", 0}}, 1, {{"A", -5}, {"B", 0}}},
    };
    for (const Case& c : cases) {
        set_table(c.before);
        sort_champions(c.count);
        EXPECT_EQ(table(), c.after);
    }
}

// Seat 0 holds the champion who is removed; the last two arguments name the other seats, whose
// indexes must follow their entries. An index above the removed one drops by one, and a lower one
// or -1 stays. In the full list, removing entry 0 turns 9 into 8 and 5 into 4.
TEST_F(ChampionsTable, RemovalClosesTheGapAndCorrectsTheOtherSeats) {
    struct Case {
        int list_size;
        int index;
        int seat_a_before, seat_b_before;
        int seat_a_after, seat_b_after;
    };
    const Case cases[] = {
        {4, 1, 0, 3, 0, 2},    // one above, one below
        {4, 0, -1, 2, -1, 1},  // no champion on one seat
        {4, 3, 1, 2, 1, 2},    // the last entry: nobody moves
        {10, 0, 9, 5, 8, 4},   // a full list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "remove " << c.index << " of " << c.list_size);
        std::vector<Champ> list = list_of(c.list_size, 10000, 100);
        set_table(list);
        champion_index[0] = c.index;
        champion_index[1] = c.seat_a_before;
        champion_index[2] = c.seat_b_before;
        remove_champion(c.index, 1, 2);
        list.erase(list.begin() + c.index);
        EXPECT_EQ(table(), list);
        // The entries below move up one place, so the slot that held the last one must end with an
        // empty name.
        EXPECT_EQ(champions[c.list_size - 1].name[0], '\0');
        EXPECT_EQ(champion_index[1], c.seat_a_after);
        EXPECT_EQ(champion_index[2], c.seat_b_after);
    }
}

// The winner takes a free slot, the last slot of a full list, or the slot already held by a
// returning champion; then the list is sorted and the seat's index follows the entry to its new
// place.
TEST_F(ChampionsTable, TheDaysChampionIsEnteredSortedAndSaved) {
    struct Case {
        const char* what;
        std::vector<Champ> before;
        int returning;  // the seat's champion_index
        int32_t score;
        std::vector<Champ> after;
        int index_after;
    };
    std::vector<Champ> full = list_of(10, 100000, 1000);
    std::vector<Champ> full_low = full;
    // Entry 9, C9 with 91000, gives way although the new score is only 500.
    full_low[9] = {"NEW", 500, 2, 1};
    std::vector<Champ> full_high = {{"NEW", 200000, 2, 1}};
    // Only the first nine old entries follow: C9 is replaced before the sort takes NEW to the top.
    full_high.insert(full_high.end(), full.begin(), full.begin() + 9);
    const Case cases[] = {
        {"the first champion", {}, -1, 1200, {{"NEW", 1200, 2, 1}}, 0},
        {"a new champion among others",
         {{"A", 5000}, {"B", 100}},
         -1,
         1200,
         {{"A", 5000}, {"NEW", 1200, 2, 1}, {"B", 100}},
         1},
        {"a negative score still enters",
         {{"A", 5000}},
         -1,
         -300,
         {{"A", 5000}, {"NEW", -300, 2, 1}},
         1},
        {"a full list loses its last entry, the new one stays last", full, -1, 500, full_low, 9},
        {"a full list's last entry goes however rich the new one", full, -1, 200000, full_high, 0},
        {"a returning champion who won again",
         {{"A", 5000}, {"B", 3000}, {"NEW", 1000, 0, 0}},
         2,
         9000,
         {{"NEW", 9000, 2, 1}, {"A", 5000}, {"B", 3000}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start("");
        set_table(c.before);
        // Character 2 and gender 1 come from the seat. The returning champion's old record has 0
        // and 0, so that case also shows that both are refreshed along with the winnings.
        seat(1, "NEW", c.returning, 2, 1);
        record_champion("NEW", c.score, 1);
        EXPECT_EQ(table(), c.after);
        EXPECT_EQ(champion_index[1], c.index_after);
        std::vector<std::string> records;
        // The expected file follows the sorted order, so saving has to come after the sort.
        for (const Champ& e : c.after)
            records.push_back(champion_record(e.name, e.winnings, e.character, e.gender));
        EXPECT_EQ(champs_file(), champions_file_image(records));
    }
}

TEST_F(ChampionsTable, AComputerWinnerLeavesTheListButTheFileIsWritten) {
    start("");
    set_table({{"A", 5000}, {"B", 3000}});
    // A leaves the table before the winner is recorded. The file must then hold B alone, so the
    // removal is saved even though the computer's player is not entered.
    remove_champion(0, 1, 2);
    seat(2, "OLM", -1, 1, 0, true);
    record_champion("OLM", 9000, 2);
    EXPECT_EQ(table(), (std::vector<Champ>{{"B", 3000}}));
    EXPECT_EQ(champion_index[2], -1);
    EXPECT_EQ(champs_file(), champions_file_image({champion_record("B", 3000)}));
}

}  // namespace
