// The final round: one clue, played in turn by every player with a score
// above zero, each alone with a secret wager; the verdicts and wagers are
// revealed only when all have played, then the correct question.
#pragma once

#include <cstddef>
#include <cstdint>

// Room for each seat's response; a response takes at most 35 bytes.
inline constexpr std::size_t final_response_bytes = 80;
// Each seat's typed response, from its turn to the reveal.
extern char final_responses[3][final_response_bytes];
// Each seat's wager, valid for the seats that played.
extern int32_t final_wagers[3];

// The final picture, then the page of instructions.
void final_instructions();
// The wagers and responses seat by seat, the reveal, the correct question.
void play_final_round();

// "FINAL CATEGORY:  " and the final category's clue-screen name in
// capitals, ">" shown as a space.
void final_header(char* text, std::size_t capacity);
