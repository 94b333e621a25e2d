// The game-wide state every part of the game reads and writes: the three
// seats, the round and board globals, the hidden bonus clues, the returning
// champions and the sound and display flags.
#pragma once

#include <cstdint>

#include "game/board_shape.h"

inline constexpr int seat_count = 3;
// A board position (row x 6 + category) that no clue has.
inline constexpr int no_bonus_clue = -1;
// A seat with no returning champion.
inline constexpr int no_champion = -1;

// One seat at a podium, fields in the order and widths of the game's record.
struct Contestant {
    char name[8];             // up to 7 upper-case characters, NUL-terminated
    int32_t score;            // dollars this game; may be negative
    int16_t may_buzz;         // 1: may still ring in on the clue being played
    int16_t character;        // 0..3: which picture of the seat's gender
    int16_t gender;           // 0 male, 1 female; kept from game to game
    int16_t computer_played;  // 1: a seat beyond the number of players
};

// Seats 0 to 2, shown as "CONTESTANT 1" to "CONTESTANT 3".
extern Contestant contestants[seat_count];
// 0 first round (and the final round), 1 double round.
extern int current_round;
// The seat in control of the board.
extern int current_contestant;
// [category][row], row 0 the lowest value: 1 once that clue was played.
extern int clue_used[category_count][row_count];
// The round's hidden bonus clue positions (row x 6 + category), or -1.
extern int bonus_clues[2];
// Per seat: the champions-table entry of a returning champion, or -1.
extern int champion_index[seat_count];
// Per seat: a returning champion's stored winnings, else 0.
extern int32_t prior_winnings[seat_count];
// Seats played at the keyboard this game, 1 to 3.
extern int player_count;
// 1: tunes are heard (F9 flips it); cleared by the word "OFF".
extern int sound_on;
// 1: the monochrome presentation asked for by the word "MONO".
extern int mono_display;

// Clears the per-game state at the start of every game; gender, sound_on
// and mono_display carry over.
void reset_game();
