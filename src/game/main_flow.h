// The program's main flow: start-up, the loop over games, the end.
#pragma once

// Runs the game with the bare command-line words (the options are the
// launcher's). Ends the program itself, through the platform.
[[noreturn]] void run_game(int word_count, const char* const* words);
