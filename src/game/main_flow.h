// The program's main flow: start-up, the loop over games, the end.
#pragma once

// Runs the game with the bare command-line words (the options are the
// launcher's). Ends the program itself, through the platform.
[[noreturn]] void run_game(int word_count, const char* const* words);

// ---- The decisions between the rounds ------------------------------------------------------

// The seat that starts the double round: the lowest score, the lower seat
// on a tie.
int lowest_scoring_seat();
// The day's champion: the highest score, the lower seat on a tie.
int highest_scoring_seat();
// The double round's two hidden bonus clues, always different, from the
// generator as it stands.
void choose_double_round_bonus_clues();
