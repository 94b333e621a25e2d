// "champs.zv" as the game writes it, for tests that prepare or compare the
// file: ten 16-byte records of a name (7 characters and a zero), the
// winnings, the character and the gender, little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zv_test {

// One record.
std::string champion_record(const std::string& name, int32_t winnings, int character = 0,
                            int gender = 0);
// The whole file: the given records, then empty ones up to ten.
std::string champions_file_image(const std::vector<std::string>& records);

}  // namespace zv_test
