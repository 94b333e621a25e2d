#include "champions_fixture.h"

#include <cstring>
#include <ostream>

ChampionsTest::ChampionsTest() {
    std::memset(champions, 0, sizeof champions);
}

void ChampionsTest::set_table(const std::vector<Champ>& list) {
    std::memset(champions, 0, sizeof champions);
    for (std::size_t k = 0; k < list.size(); ++k) {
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

std::string record_bytes(const std::string& name, int32_t winnings, int character, int gender) {
    std::string record(16, '\0');
    std::memcpy(record.data(), name.data(), name.size() < 8 ? name.size() : 8);
    const auto w = static_cast<uint32_t>(winnings);
    for (int i = 0; i < 4; ++i) record[8 + i] = static_cast<char>((w >> (8 * i)) & 0xFF);
    record[12] = static_cast<char>(character & 0xFF);
    record[13] = static_cast<char>((character >> 8) & 0xFF);
    record[14] = static_cast<char>(gender & 0xFF);
    record[15] = static_cast<char>((gender >> 8) & 0xFF);
    return record;
}

std::string file_of(const std::vector<std::string>& records) {
    std::string file;
    for (const auto& r : records) file += r;
    file.resize(champions_file_bytes, '\0');
    return file;
}
