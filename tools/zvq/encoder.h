// The question file's 4-bit code, written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The row and code of a character in the code table; false when the table
// has no such text character.
bool find_code(char ch, int& row, int& code);

// The strings packed back to back, each ended by the terminator, high nibble
// first; an odd last nibble is padded with 0.
std::vector<uint8_t> encode_strings(const std::vector<std::string>& strings);
