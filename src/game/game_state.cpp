// The game-wide state and its reset at the start of each game.
#include "game/game_state.h"

#include "champions/champions.h"
#include "game/random.h"

Contestant contestants[seat_count];
int current_round = 0;
int current_contestant = 0;
int clue_used[category_count][row_count];
int bonus_clues[2] = {no_bonus_clue, no_bonus_clue};
int champion_index[seat_count] = {no_champion, no_champion, no_champion};
int32_t prior_winnings[seat_count];
int player_count = 1;
int sound_on = 1;
int mono_display = 0;

namespace {

// The board positions a bonus clue can take.
constexpr int board_positions = category_count * row_count;

}  // namespace

// The table is emptied together with every seat's champion_index, so no index is left pointing at
// an entry that is gone.
void reset_game() {
    current_round = 0;
    current_contestant = 0;
    for (auto& category : clue_used)
        for (int& used : category) used = 0;
    clear_champions_table();
    for (Contestant& seat : contestants) {
        seat.name[0] = '\0';
        seat.character = 0;
        seat.may_buzz = 1;
        seat.computer_played = 0;
        seat.score = 0;
    }
    for (int seat = 0; seat < seat_count; ++seat) {
        prior_winnings[seat] = 0;
        champion_index[seat] = no_champion;
    }
    // The first round hides one clue; the second place holds -1, which matches no board position.
    // A draw of 14 means row 2, category 2, as 2 x 6 + 2 = 14. choose_double_round_bonus_clues
    // later fills both places.
    bonus_clues[0] = random_mod(board_positions);
    bonus_clues[1] = no_bonus_clue;
}
