// Question files for tests: texts encoded with the game's code table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zv_test {

// The 136 strings of a well-formed set; `tag` makes each set's texts its own.
std::vector<std::string> sample_question_strings(const std::string& tag = "");
// The strings packed as a question file (nibbles high first).
std::vector<uint8_t> question_file(const std::vector<std::string>& strings);
std::string question_file_text(const std::vector<std::string>& strings);

}  // namespace zv_test
