/*
 * Encodes texts into question files by searching the game's own code table in reverse. The nibbles
 * of all strings form one run, packed into bytes only at the end, so a string can start in the
 * middle of a byte.
 */
#include "questions/question_files.h"

#include <stdexcept>

#include "questions/question_data.h"

namespace zv_test {

namespace {

void put_symbol(std::vector<int>& nibbles, char ch) {
    for (int row = 0; row < code_table_rows; ++row) {
        // Codes stop short of escape_code because that nibble is kept for moving to the next row.
        for (int code = 0; code < escape_code; ++code) {
            if (code_table[row][code] == ch) {
                nibbles.insert(nibbles.end(), static_cast<std::size_t>(row), escape_code);
                nibbles.push_back(code);
                return;
            }
        }
    }
    throw std::invalid_argument(std::string("no code for ") + ch);
}

}  // namespace

std::vector<std::string> sample_question_strings(const std::string& tag) {
    std::vector<std::string> strings;
    for (int k = 0; k < 13; ++k) strings.push_back("CATEGORY " + tag + std::to_string(k));
    for (int k = 0; k < 61; ++k) strings.push_back("CLUE " + tag + std::to_string(k));
    for (int k = 0; k < 61; ++k) strings.push_back("response " + tag + std::to_string(k));
    std::string phrases;
    // Letters cycle through A to R, the range the decoder accepts: clue 17 gets R and clue 18 gets
    // A again.
    for (int k = 0; k < 61; ++k) phrases += static_cast<char>('A' + k % 18);
    strings.push_back(phrases);
    return strings;
}

std::vector<uint8_t> question_file(const std::vector<std::string>& strings) {
    std::vector<int> nibbles;
    for (const auto& text : strings) {
        for (char ch : text) put_symbol(nibbles, ch);
        put_symbol(nibbles, string_end_symbol);
    }
    // An odd count gets a filler nibble, so that the pair read below exists.
    if (nibbles.size() % 2) nibbles.push_back(0);
    std::vector<uint8_t> bytes;
    for (std::size_t k = 0; k < nibbles.size(); k += 2) {
        bytes.push_back(static_cast<uint8_t>(nibbles[k] << 4 | nibbles[k + 1]));
    }
    return bytes;
}

std::string question_file_text(const std::vector<std::string>& strings) {
    const auto bytes = question_file(strings);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace zv_test
