#include "play/host_lines.h"

#include <cstring>
#include <string>

#include "game/game_state.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "questions/question_data.h"

namespace {

// A category's name as the clue screen heads it (the voice reads ">" as a space).
const char* category_name(int category) {
    return category_long_name(current_round, category);
}

std::string scores() {
    std::string text = "SCORES.";
    for (const Contestant& seat : contestants) {
        text += std::string(" ") + seat.name + " $" + std::to_string(seat.score) + ".";
    }
    return text;
}

}  // namespace

void offer_board_and_scores() {
    std::string text;
    for (int c = 0; c < category_count; ++c) {
        std::string open;
        for (int r = 0; r < row_count; ++r) {
            if (clue_used[c][r]) continue;
            open += " $" + std::to_string(clue_values[current_round][r]);
        }
        if (open.empty()) continue;
        text += std::to_string(c + 1) + " " + category_name(c) + ":" + open + ". ";
    }
    platform::say_on_request("%s%s", text.c_str(), scores().c_str());
}

void offer_scores() {
    platform::say_on_request("%s", scores().c_str());
}

void say_score(int seat) {
    platform::say("%s $%ld", contestants[seat].name, static_cast<long>(contestants[seat].score));
}

void say_clue_header(int category, int row) {
    if (row >= 0 && row < row_count) {
        platform::say("%s %s", category_name(category), value_labels[current_round][row]);
    } else {
        platform::say("%s", category_name(category));
    }
}

void offer_phrase_menu() {
    // The menu is a picture: its four keys and their phrases.
    platform::say_on_request("1 WHAT IS OR ARE. 2 WHAT WAS. 3 WHO IS OR ARE. 4 WHO WAS OR WERE.");
}

void offer_value_menu() {
    // The value menu is a picture: its keys and values.
    std::string menu;
    for (int r = 0; r < row_count; ++r) {
        menu += std::to_string(r + 1) + " $" + std::to_string(clue_values[current_round][r]) + ". ";
    }
    platform::say_on_request("%s", menu.c_str());
}
