/*
 * Reads roman numerals by writing out each candidate number and comparing, so both directions
 * share one spelling, and keeps findings in first-seen order.
 */
#include "rule_text.h"

void note(std::vector<std::string>& found, const std::string& item) {
    if (std::find(found.begin(), found.end(), item) == found.end()) found.push_back(item);
}

std::string roman(int n) {
    static const char* const units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    // 24 gives XX and then IV.
    return std::string(static_cast<std::size_t>(n / 10), 'X') + units[n % 10];
}

int roman_value(const std::string& word) {
    for (int n = 1; n <= roman_most; ++n) {
        if (word == roman(n)) return n;
    }
    return 0;
}
