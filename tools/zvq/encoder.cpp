/*
 * Turns text into a packed stream of 4-bit codes by finding each character's cell in `code_table`.
 * The row is written as a run of escape codes ahead of the column, and a character without a cell
 * adds nothing to the stream.
 */
#include "encoder.h"

#include "questions/question_data.h"

bool find_code(char ch, int& row, int& code) {
    if (ch == '#' || ch == string_end_symbol || ch == '\0') return false;
    for (row = 0; row < code_table_rows; ++row) {
        for (code = 0; code < escape_code; ++code) {
            if (code_table[row][code] == ch) return true;
        }
    }
    return false;
}

namespace {

void put_symbol(std::vector<int>& nibbles, int row, int code) {
    // One escape moves down one row, so row 0 takes a single nibble and row 2, code 7 becomes
    // escape, escape, 7.
    for (int k = 0; k < row; ++k) nibbles.push_back(escape_code);
    nibbles.push_back(code);
}

}  // namespace

std::vector<uint8_t> encode_strings(const std::vector<std::string>& strings) {
    std::vector<int> nibbles;
    for (const auto& text : strings) {
        for (char ch : text) {
            int row = 0, code = 0;
            if (find_code(ch, row, code)) put_symbol(nibbles, row, code);
        }
        put_symbol(nibbles, 1, 4);  // the terminator ']'
    }
    if (nibbles.size() % 2) nibbles.push_back(0);
    std::vector<uint8_t> bytes;
    for (std::size_t k = 0; k < nibbles.size(); k += 2) {
        bytes.push_back(static_cast<uint8_t>(nibbles[k] << 4 | nibbles[k + 1]));
    }
    return bytes;
}
