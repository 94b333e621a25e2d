// The verdict on a response, at the podiums: the heading, the character's
// reaction, the tunes, and the dollars moved with the score figures redrawn.
#pragma once

#include <cstdint>

// The two headings and where the board rounds draw them.
inline constexpr const char* correct_heading = "***  CORRECT QUESTION  ***";
inline constexpr int correct_heading_x = 56;
inline constexpr int correct_heading_y = 176;
inline constexpr const char* wrong_heading = "<<<  WRONG QUESTION  >>>";
inline constexpr int wrong_heading_x = 65;
inline constexpr int wrong_heading_y = 186;

// The correct question under its heading, the pleased reaction, and
// `amount` added to the seat's score. The caller makes the pause after.
void show_right_verdict(int seat, int category, int row, int32_t amount);
// The wrong heading, the disappointed reaction and the falling sweep, and
// `amount` taken from the seat's score; ends after a pause of 18 units.
void show_wrong_verdict(int seat, int32_t amount);
// The podium screen and "***  CORRECT QUESTION  ***" over the correct
// question, without a verdict.
void show_correct_question_at_podiums(int category, int row, int select_mode);
