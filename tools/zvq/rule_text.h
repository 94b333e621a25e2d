// Small text pieces the editor's rules share: letter classes, a list of
// findings without repeats, and the roman numerals of numbered names.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

inline bool is_capital(char ch) {
    return ch >= 'A' && ch <= 'Z';
}
inline bool is_small(char ch) {
    return ch >= 'a' && ch <= 'z';
}
inline bool is_digit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Adds `item` to the findings unless it is there already.
void note(std::vector<std::string>& found, const std::string& item);

template <std::size_t N>
bool one_of(const std::string& word, const char* const (&list)[N]) {
    return std::find(std::begin(list), std::end(list), word) != std::end(list);
}

// Regnal numbers, popes, space probes: I to XXXIX.
constexpr int roman_most = 39;

// `n` (1 to `roman_most`) as a roman numeral in capitals.
std::string roman(int n);

// The number a roman numeral in capitals stands for, I to XXXIX; 0 for any
// other word.
int roman_value(const std::string& word);
