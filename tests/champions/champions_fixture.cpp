/*
 * Fills the champions table the game code works on and reads it back in a form the tests can
 * compare and print. A test sets the table, calls the game, then compares what is left. Reading
 * stops at champion_count(), so slots past that count are not seen.
 */
#include "champions_fixture.h"

#include <cstring>
#include <ostream>

ChampionsTest::ChampionsTest() {
    std::memset(champions, 0, sizeof champions);
}

void ChampionsTest::set_table(const std::vector<Champ>& list) {
    std::memset(champions, 0, sizeof champions);
    for (std::size_t k = 0; k < list.size(); ++k) {
        // The byte left zero by the clearing above ends a name that strncpy cuts short.
        std::strncpy(champions[k].name, list[k].name.c_str(), sizeof champions[k].name - 1);
        champions[k].winnings = list[k].winnings;
        champions[k].character = static_cast<int16_t>(list[k].character);
        champions[k].gender = static_cast<int16_t>(list[k].gender);
    }
}

std::vector<Champ> ChampionsTest::table() {
    std::vector<Champ> list;
    for (int k = 0; k < champion_count(); ++k) {
        list.push_back({champions[k].name, champions[k].winnings, champions[k].character,
                        champions[k].gender});
    }
    return list;
}

bool operator==(const Champ& a, const Champ& b) {
    return a.name == b.name && a.winnings == b.winnings && a.character == b.character &&
           a.gender == b.gender;
}

void PrintTo(const Champ& c, std::ostream* out) {
    *out << "{" << c.name << " " << c.winnings << " c" << c.character << " g" << c.gender << "}";
}
