/*
 * Builds the bytes of a champions file in memory, so that tests can write them out or compare
 * them. champion_record fills a zeroed 16-byte string with the name at 0 and the numbers at 8, 12
 * and 14, and champions_file_image joins such records and brings the result to 160 bytes.
 */
#include "support/champions_records.h"

namespace zv_test {

namespace {

constexpr std::size_t record_bytes = 16;
constexpr std::size_t name_bytes = 8;
constexpr std::size_t file_bytes = 10 * record_bytes;

void put_le(std::string& record, std::size_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        // The lowest byte goes first: 1000 is 0x3E8 and becomes E8 03 00 00 in four bytes.
        record[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace

std::string champion_record(const std::string& name, int32_t winnings, int character, int gender) {
    std::string record(record_bytes, '\0');
    // At most 8 characters are copied over as many zeros, so the record keeps its 16 bytes; a name
    // of 8 or more leaves no zero after it.
    record.replace(0, name.size() < name_bytes ? name.size() : name_bytes, name, 0, name_bytes);
    put_le(record, 8, static_cast<uint32_t>(winnings), 4);
    put_le(record, 12, static_cast<uint32_t>(character), 2);
    put_le(record, 14, static_cast<uint32_t>(gender), 2);
    return record;
}

std::string champions_file_image(const std::vector<std::string>& records) {
    std::string file;
    for (const auto& r : records) file += r;
    // Fills up with zero bytes, and equally cuts off whatever goes beyond ten records.
    file.resize(file_bytes, '\0');
    return file;
}

}  // namespace zv_test
