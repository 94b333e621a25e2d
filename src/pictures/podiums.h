// The podium screen: the three seats side by side, each with its character
// above the podium, its score on a strip and its name on a plate below; and
// the characters' animation (turning toward the seat that rang in, the
// flashing plate, the pleased and disappointed reactions).
//
// The plates and score strips are captured from the screen once drawn, so
// the podium screen can be rebuilt at any time without drawing text again.
#pragma once

#include <cstddef>
#include <cstdint>

// A seat's pieces: the name plate (16 bytes x 24 lines) and the score strip
// (12 bytes x 8 lines), raw pictures.
inline constexpr int plate_bytes_wide = 16;
inline constexpr int plate_lines = 24;
inline constexpr int strip_bytes_wide = 12;
inline constexpr int strip_lines = 8;
inline constexpr std::size_t name_plate_bytes = plate_bytes_wide * plate_lines;
inline constexpr std::size_t score_strip_bytes = strip_bytes_wide * strip_lines;

// The plates and strips as last captured, seat 0 first.
extern uint8_t name_plates[3][name_plate_bytes];
extern uint8_t score_strips[3][score_strip_bytes];

// Where seat s's pieces stand, in pixels and lines.
inline constexpr int seat_step_px = 104;
inline constexpr int character_x(int s) {
    return 32 + seat_step_px * s;
}
inline constexpr int character_top = 24;
inline constexpr int character_lines = 48;
inline constexpr int character_bytes_wide = 14;
inline constexpr int score_strip_x(int s) {
    return 32 + seat_step_px * s;
}
inline constexpr int score_strip_top = 74;
inline constexpr int name_plate_x(int s) {
    return 24 + seat_step_px * s;
}
inline constexpr int name_plate_top = 88;

// The backdrop and the three podiums into the cleared off-screen page;
// nothing is shown.
void draw_podium_row();
// The podium row with every seat's portrait, score strip and name plate;
// show_page(select_mode).
void show_podium_screen(int select_mode);
// As show_podium_screen, with seat s's pieces only, the mode selected.
void show_single_podium(int s);
// Thumbnail g x 4 + c of the character area at seat s's character place on
// the screen; it becomes the seat's picture.
void draw_thumbnail(int s, int g, int c);
// The three name plates from the screen, then capture_scores.
void capture_plates();
void capture_scores();

// Which of a picture's reaction lists to play.
inline constexpr int reaction_pleased = 0;
inline constexpr int reaction_disappointed = 1;

// Draws, on the screen, the frame that entry k of seat s's `list` (pleased
// or disappointed) names.
void draw_frame(int s, int list, int k);
// The other two characters turn toward seat s.
void look_at(int s);
// Flashes seat s's plate while its character plays its pleased frames;
// waits 18 delay units after when `wait` is set.
void ring_in_flash(int s, int wait);
// Seat s's character plays its pleased (kind 0) or disappointed (1) frames.
void react(int s, int kind);
