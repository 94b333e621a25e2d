/*
 * Writes both rounds' six categories and then the final into one string, with write_category
 * appending each category line and its clue lines in slot order.
 */
#include "decompile.h"

#include "set_source.h"

namespace {

constexpr int row_values[2][5] = {{100, 200, 300, 400, 500}, {200, 400, 600, 800, 1000}};

void write_category(std::string& out, const QuestionRound& r, int slot, int rows,
                    const int* values) {
    out += "category ";
    out += r.category[slot];
    out += "\n";
    for (int row = 0; row < rows; ++row) {
        std::string response = r.response[slot][row];
        // Behind the separator's own blank a leading blank would not show, so " AB" is written
        // "_AB".
        if (!response.empty() && response[0] == ' ') response[0] = '_';
        out += values ? std::to_string(values[row]) : std::string("final");
        out += " | ";
        // The phrase number must lie within the table, as nothing checks it here.
        out += source_phrase_names[r.phrase[slot][row]];
        out += " | ";
        out += r.clue[slot][row];
        out += " | ";
        out += response;
        out += "\n";
    }
}

}  // namespace

std::string decompile_question_set(const QuestionRound rounds[2]) {
    std::string out;
    for (int round = 0; round < 2; ++round) {
        out += round == 0 ? "round 1\n" : "\nround 2\n";
        for (int slot = 0; slot < 6; ++slot) {
            write_category(out, rounds[round], slot, row_count, row_values[round]);
        }
    }
    out += "\nfinal\n";
    // The final is read from the first round's record only; null values make its line start with
    // "final".
    write_category(out, rounds[0], final_slot, 1, nullptr);
    return out;
}
