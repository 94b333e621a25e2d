/*
 * Asks a one-key question on the screen: the wait loop puts each key through is_answer and ends
 * only on a match, so the caller always gets a character from its own list.
 */
#include "game/one_key_answer.h"

#include <cstdint>
#include <cstring>

#include "game/keyboard.h"
#include "graphics/text_output.h"
#include "graphics/video.h"
#include "play/text_helpers.h"

namespace {

// The cursor block's size beyond its corner pixel, and the answer's ink.
constexpr int cursor_extent = 7;
constexpr int cursor_colour = 3;
constexpr int answer_colour = 3;

bool is_answer(const char* answers, int key) {
    // strchr also finds the string's closing zero, so key 0 must be ruled out first. Codes from
    // 256 up would be cut to a char: 0x159 would pass as 'Y' (0x59).
    return key > 0 && key < 256 && std::strchr(answers, key) != nullptr;
}

}  // namespace

int ask_answer(const char* answers, int x, int y, int wait_units) {
    fill_rect(x, y - cursor_extent, x + cursor_extent, y, cursor_colour);
    int key = 0;
    const OfferedKeys offered(platform::KeyWait::choice, answers);
    for (;;) {
        key = key_upper(get_key());
        if (key == key_f9) {
            toggle_sound();
        } else if (is_answer(answers, key)) {
            break;
        }
    }
    fill_rect(x, y - cursor_extent, x + cursor_extent, y, 0);
    font_draw_char(0, static_cast<int8_t>(key), x, y, answer_colour, 0);
    delay_units(wait_units);
    return key;
}
