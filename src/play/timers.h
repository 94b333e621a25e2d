// The two countdowns of play, both shown as 0:SS at x 257 with a tick each
// second and counted on the tune player's tick counter (64 a second): the
// ring-in window of about seven seconds after a clue, and the 30-second
// response clock of a typed response.
#pragma once

// ---- The countdown display --------------------------------------------------

// Where the countdown text starts, and where its two digits stand.
inline constexpr int countdown_x = 257;
inline constexpr int countdown_tens_x = 275;
inline constexpr int countdown_units_x = 284;
// The baselines of the ring-in window's countdown and the response clock's.
inline constexpr int ring_in_countdown_y = 154;
inline constexpr int response_clock_y = 144;

// "0:" and the seconds in two digits ("0:07", "0:30").
void format_countdown(int seconds, char (&text)[5]);

// ---- Ringing in ---------------------------------------------------------------

// Steps of the window, four ticks each, counted down to 0; 16 a second.
inline constexpr int ring_in_first_step = 112;
inline constexpr int ring_in_steps_per_second = 16;
// A computer seat's step when it stays silent in this window.
inline constexpr int no_ring_in = -1;

// The seat (0..2) whose ring-in key `key` (upper-cased) is with this many
// players, or -1: "A", space, "L" with three; "A", "L" with two; space alone
// with one.
int ring_in_seat(int key, int players);
// Draws the computer seats' ring-in steps from the generator as it stands:
// steps[0] for seat 1 and steps[1] for seat 2, each 17..95 or no_ring_in.
// Seats played at the keyboard get no draw and no_ring_in.
void choose_ring_in_steps(int players, int (&steps)[2]);
// Opens the ring-in window on the clue screen and returns the seat that rang
// in first (clearing its may_buzz), or -1 when the window closed with
// nobody.
int wait_ring_in(int players);
// The window itself once the steps are chosen: the countdown, the keys, the
// computer seats' ring-in at their steps (seat 1 first when both share one).
int run_ring_in_window(int players, const int (&steps)[2]);

// ---- The response clock ---------------------------------------------------------

// The time every caller gives a response.
inline constexpr int response_clock_seconds = 30;

// Shows "0:30" (for 30 seconds) and starts counting from now.
void start_response_clock(int seconds);
// Counts off one second when its end has been reached, with its display
// and tick; a late caller catches up one second a call.
void update_response_clock();
// True once the tick counter has passed the deadline.
bool response_clock_ran_out();
// The seconds the display shows.
int response_seconds_left();
