// Filling the three seats at the start of a game: how many are played at
// the keyboard, default names and pictures for the computer's seats, and
// the gender and character of each human seat.
#pragma once

inline constexpr int default_name_count = 5;
// The computer's names and their genders (0 male, 1 female).
extern const char* const default_names[default_name_count];
extern const int default_genders[default_name_count];

// "NUMBER OF PLAYERS (1, 2 OR 3)?": 1, 2 or 3.
int ask_player_count();
// Seat 1 or 2 (`label` "CONTESTANT 2" or "CONTESTANT 3") becomes a
// computer-played contestant whose name and picture differ from the earlier
// seats', announced above its podium.
void fill_computer_seat(int seat, const char* label);
// A human seat's gender and character; a returning champion (`champion`
// not -1) keeps the entry's and is asked nothing.
void choose_character(int seat, int champion);

// The seat's name under its podium, straight onto the screen.
void draw_podium_name(int seat);
// The seat's character picture at its podium.
void draw_seat_picture(int seat);
