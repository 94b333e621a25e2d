// What the screens of play share: their text lines in game font 0, the
// bands of the off-screen page they show, the two colour settings, and the
// cursor of the typed entries.
#pragma once

// The ink of every line of play.
inline constexpr int play_ink = 3;
// The screen's last pixel column; a line cleared "to the right edge" ends
// there.
inline constexpr int right_edge_x = 319;

// `text` in game font 0, colour 3, at (x, y) of the off-screen page.
void draw_line(const char* text, int x, int y);
// `text` centred on the screen's middle (x = 160 - its half width).
void draw_centred_line(const char* text, int y, int colour);
// The n text lines from baseline y of the page to the screen.
void show_lines(int y, int n);
// On the screen, colour 0 from x to the right edge over the line of font 0
// whose baseline is y.
void clear_to_right_edge(int x, int y);
// The clue screen's colours (mode 4, palette 1, background 17) and the
// podium screen's (mode 4, palette 0, background 16); both clear the screen.
void select_clue_setting();
void select_podium_setting();
// Where a responder's name stands on the clue screen, three lines above
// the phrase prompt and the typed response.
inline constexpr int responder_name_y = 144;
// The clue screen in its colours, with the name of the seat about to respond
// drawn under the clue in the page (not yet shown). Row 5 shows no value.
void show_clue_for_responder(int seat, const char* clue, int category, int row);
// The response of the seat named on the clue screen: "CHOOSE THE CORRECT
// PHRASE" shown with the name, the phrase menu, then the phrase key and the
// typed response into `buffer` under the response clock.
void ask_for_response(char* buffer, int category, int row);

// The filled 8 x 8 cursor box whose bottom left corner is (x, y), and its
// erasure.
void draw_cursor(int x, int y);
void erase_cursor(int x, int y);
