#include "play/play_screens.h"

#include "graphics/video.h"
#include "pictures/game_fonts.h"
#include "play/text_helpers.h"

namespace {

// The height of a text line of font 0, in screen lines.
constexpr int line_height = 10;
// The cursor is this many pixels wide and high, less one.
constexpr int cursor_span = 7;

}  // namespace

void draw_line(const char* text, int x, int y) {
    draw_string(0, text, play_ink, x, y);
}

void draw_centred_line(const char* text, int y, int colour) {
    draw_string(0, text, colour, 160 - text_half_width(text), y);
}

void show_lines(int y, int n) {
    show_text_lines(y, n, line_height, 0);
}

void clear_to_right_edge(int x, int y) {
    clear_band_large(x, y, right_edge_x - x);
}

void select_clue_setting() {
    set_video_mode(4, 1, 17);
}

void select_podium_setting() {
    set_video_mode(4, 0, 16);
}

void draw_cursor(int x, int y) {
    fill_rect(x, y - cursor_span, x + cursor_span, y, play_ink);
}

void erase_cursor(int x, int y) {
    fill_rect(x, y - cursor_span, x + cursor_span, y, 0);
}
