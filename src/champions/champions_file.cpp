// "champs.zv": ten records of 16 bytes, little-endian, no header.
#include <cstring>
#include <string>

#include "champions/champions.h"
#include "graphics/video.h"
#include "platform/platform.h"

namespace {

// A record's name field, its zero included.
constexpr std::size_t name_bytes = sizeof ChampionEntry::name;
// Where the fields of a record start.
constexpr std::size_t winnings_at = 8;
constexpr std::size_t character_at = 12;
constexpr std::size_t gender_at = 14;
// The pictures a champion can have: four of each of the two genders.
constexpr int characters_per_gender = 4;
constexpr int genders = 2;

uint16_t get16(const uint8_t* bytes) {
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

void put16(uint8_t* bytes, uint16_t value) {
    bytes[0] = static_cast<uint8_t>(value & 0xFF);
    bytes[1] = static_cast<uint8_t>(value >> 8);
}

// A value the seat records cannot hold becomes 0.
int16_t in_range(uint16_t value, int limit) {
    return value < limit ? static_cast<int16_t>(value) : 0;
}

ChampionEntry decode_record(const uint8_t* record) {
    ChampionEntry entry{};
    // One leading space is dropped; a name without its zero is cut to seven.
    const std::size_t skip = record[0] == ' ' ? 1 : 0;
    std::memcpy(entry.name, record + skip, name_bytes - skip);
    entry.name[name_bytes - 1] = '\0';
    const uint32_t winnings =
        get16(record + winnings_at) | static_cast<uint32_t>(get16(record + winnings_at + 2)) << 16;
    entry.winnings = static_cast<int32_t>(winnings);
    entry.character = in_range(get16(record + character_at), characters_per_gender);
    entry.gender = in_range(get16(record + gender_at), genders);
    return entry;
}

// The bytes after a name's zero, and the records after the list, are zero.
// Since the reader drops one leading space, a name that starts with a space
// is written after one more: it reads back as it was, and a name of spaces
// is never read as the empty name that ends the list. (Seven characters and
// the extra space fill the field without a zero, which the reader takes.)
void encode_record(const ChampionEntry& entry, uint8_t* record) {
    std::memset(record, 0, champion_record_bytes);
    std::size_t at = entry.name[0] == ' ' ? 1 : 0;
    if (at == 1) record[0] = ' ';
    for (std::size_t i = 0; i + 1 < name_bytes && entry.name[i] != '\0'; ++i) {
        record[at++] = static_cast<uint8_t>(entry.name[i]);
    }
    const auto winnings = static_cast<uint32_t>(entry.winnings);
    put16(record + winnings_at, static_cast<uint16_t>(winnings & 0xFFFF));
    put16(record + winnings_at + 2, static_cast<uint16_t>(winnings >> 16));
    put16(record + character_at, static_cast<uint16_t>(entry.character));
    put16(record + gender_at, static_cast<uint16_t>(entry.gender));
}

// The complete records of `size` bytes into the table.
void decode_champions_file(const uint8_t* bytes, std::size_t size) {
    // Only whole records count; a cut-off last record leaves its slot alone.
    std::size_t records = size / champion_record_bytes;
    if (records > static_cast<std::size_t>(most_champions)) records = most_champions;
    for (std::size_t k = 0; k < records; ++k) {
        champions[k] = decode_record(bytes + k * champion_record_bytes);
    }
    champions[champion_slots - 1].name[0] = '\0';
}

// The list as the file's champions_file_bytes.
void encode_champions_file(uint8_t* bytes) {
    std::memset(bytes, 0, champions_file_bytes);
    const int count = champion_count();
    for (int k = 0; k < count; ++k) encode_record(champions[k], bytes + k * champion_record_bytes);
}

// The file's message, with the cause: a full disk is not a missing
// directory, nor a lock another game holds.
[[noreturn]] void fail_on_file() {
    const std::string message =
        std::string("Error opening champs.zv file: ") + platform::file_error();
    set_video_mode(3, 0, 0);
    platform::fatal_error(message.c_str());
}

}  // namespace

void read_champions_file() {
    const int handle = platform::file_open_read(champions_file);
    if (handle < 0) return;
    uint8_t bytes[champions_file_bytes];
    const long got = platform::file_read(handle, bytes, sizeof bytes);
    platform::file_close(handle);
    decode_champions_file(bytes, got < 0 ? 0 : static_cast<std::size_t>(got));
}

void write_champions_file() {
    uint8_t bytes[champions_file_bytes];
    encode_champions_file(bytes);
    if (platform::file_replace(champions_file, bytes, sizeof bytes) != 0) fail_on_file();
}

void delete_empty_champions_file() {
    if (!platform::save_file_exists(champions_file)) return;
    if (platform::lock_game_files() != 0) fail_on_file();
    read_champions_file();
    if (champion_count() == 0) platform::file_delete(champions_file);
    platform::unlock_game_files();
}

void begin_champions_update() {
    if (platform::lock_game_files() != 0) fail_on_file();
    clear_champions_table();
    read_champions_file();
    find_returning_champions_again();
}

void end_champions_update() {
    platform::unlock_game_files();
}
