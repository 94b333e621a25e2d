#include "play/response_judging.h"

namespace {

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
bool is_letter(char ch) { return ch >= 'A' && ch <= 'Z'; }
// Characters a typed response must hold; "~" and the end close a form.
bool is_significant(char ch) { return is_letter(ch) || is_digit(ch) || ch == '~' || ch == '\0'; }
bool ends_form(char ch) { return ch == '~' || ch == '\0'; }

// The numbers at stored[p] and typed[q]; on return p (and, when they are
// equal, q) stand just past the digits compared.
bool numbers_equal(const char* stored, int& p, const char* typed, int& q) {
    int tp = q;
    for (;;) {
        while (is_digit(stored[p]) && stored[p] == typed[tp]) {
            ++p;
            ++tp;
        }
        while (stored[p] == ',' || stored[p] == '.') ++p;
        while (typed[tp] == ',' || typed[tp] == '.') ++tp;
        if (!(is_digit(stored[p]) && stored[p] == typed[tp])) break;
    }
    if (is_digit(stored[p]) || is_digit(typed[tp])) return false;
    q = tp;
    return true;
}

// The first occurrence of `ch` in typed from `from`, or -1.
int find_from(const char* typed, int from, char ch) {
    for (int k = from; typed[k] != '\0'; ++k) {
        if (typed[k] == ch) return k;
    }
    return -1;
}

// Steps i past the next "~"; false at the end of the stored text.
bool next_form(const char* stored, int& i) {
    while (!ends_form(stored[i])) ++i;
    if (stored[i] == '\0') return false;
    ++i;
    return true;
}

}  // namespace

int response_matches(const char* stored, const char* typed) {
    int i = 0;
    int j = 0;
    bool strict = stored[0] == ' ';
    for (;;) {
        while (!is_significant(stored[i])) ++i;
        if (ends_form(stored[i])) return 1;
        const int found = find_from(typed, j, stored[i]);
        if (found < 0) {
            if (!next_form(stored, i)) return -1;
            j = 0;
            continue;
        }
        if (is_letter(stored[i])) {
            ++i;
            j = found + 1;
            continue;
        }
        int q = found;
        if (numbers_equal(stored, i, typed, q)) {
            j = q;
            continue;
        }
        if (ends_form(stored[i]) && !strict) return 1;
        if (!next_form(stored, i)) return -1;
        strict = stored[i] == ' ';
        j = 0;
    }
}
