// What the champions tests share: a game session whose table starts empty,
// and helpers to fill the table and read it back.
#pragma once

#include "support/champions_records.h"

#include <cstdint>
#include <string>
#include <vector>

#include "champions/champions.h"
#include "game/game_session.h"

// A champion as the tests write them.
struct Champ {
    std::string name;
    int32_t winnings;
    int character = 0;
    int gender = 0;
};

class ChampionsTest : public GameSession {
 protected:
    ChampionsTest();

    // The list becomes exactly `list`.
    static void set_table(const std::vector<Champ>& list);
    // The list as it stands (names and winnings, then character and gender).
    static std::vector<Champ> table();
    std::string champs_file() const { return zv_test::read_file(game_dir.file(champions_file)); }
    void put_champs_file(const std::string& bytes) const {
        zv_test::write_file(game_dir.file(champions_file), bytes);
    }
};

bool operator==(const Champ& a, const Champ& b);
void PrintTo(const Champ& c, std::ostream* out);

using zv_test::champion_record;
using zv_test::champions_file_image;
