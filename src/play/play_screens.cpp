#include "play/play_screens.h"

#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/video.h"
#include "pictures/board.h"
#include "pictures/game_fonts.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "play/host_lines.h"
#include "play/responses.h"
#include "play/text_helpers.h"
#include "play/timers.h"

namespace {

// The phrase menu's keys (phrase_groups), offered beside the typing.
constexpr const char* phrase_keys = "1234";

// The height of a text line of font 0, in screen lines.
constexpr int line_height = 10;
// The cursor is this many pixels wide and high, less one.
constexpr int cursor_span = 7;
// The phrase prompt's baseline, where the response is typed after it.
constexpr int phrase_prompt_y = 164;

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

void show_clue_for_responder(int seat, const char* clue, int category, int row) {
    select_clue_setting();
    show_clue(clue, play_ink, category, row);
    draw_line(contestants[seat].name, 1, responder_name_y);
}

void ask_for_response(char* buffer, int category, int row) {
    // The clock starts once the host has read the clue (and the name).
    wait_while_host_reads();
    draw_line("CHOOSE THE CORRECT PHRASE", 1, phrase_prompt_y);
    show_lines(responder_name_y, 3);
    show_phrase_menu();
    platform::say("CHOOSE THE CORRECT PHRASE");
    offer_phrase_menu();
    const OfferedKeys offered(platform::KeyWait::text, phrase_keys);
    input_response(buffer, response_x, response_y, response_limit, response_clock_seconds, category,
                   row);
}

void draw_cursor(int x, int y) {
    fill_rect(x, y - cursor_span, x + cursor_span, y, play_ink);
}

void erase_cursor(int x, int y) {
    fill_rect(x, y - cursor_span, x + cursor_span, y, 0);
}
