// Typed entries: the response under the response clock, with the phrase
// key first, and the plain field of wagers and names.
#include <cstring>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/text_output.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/text_helpers.h"
#include "play/timers.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

namespace {

// Typed characters: library font 0, nine pixels apart; none at or right of
// x 305.
constexpr int typed_font = 0;
constexpr int typed_step_px = 9;
constexpr int typed_right_limit_x = 305;
// Where the chosen phrase goes, the line its menu prompt was on, and the
// pause before it appears.
constexpr int phrase_x = 1;
constexpr int phrase_y = 154;
constexpr int prompt_line_y = 164;
constexpr int phrase_pause_units = 3;
// The pause before a field's cursor appears.
constexpr int field_pause_units = 4;

// The line being typed: where the cursor stands and what it holds.
struct TypedLine {
    char* buffer;
    int limit;
    int x;
    int y;
    int count;

    void end() { buffer[count] = '\0'; }

    void back_up() {
        if (count < 1) return;
        erase_cursor(x, y);
        x -= typed_step_px;
        draw_cursor(x, y);
        --count;
    }

    void add(int key) {
        if (x >= typed_right_limit_x || count >= limit - 1) return;
        const int c = key_upper(key);
        erase_cursor(x, y);
        font_draw_char(typed_font, static_cast<int8_t>(c), x, y, play_ink, 0);
        x += typed_step_px;
        draw_cursor(x, y);
        buffer[count++] = static_cast<char>(c);
    }

    // An editing key; true for Enter.
    bool edit(int key) {
        if (key == key_enter) return true;
        if (key == key_backspace) {
            back_up();
        } else if (key != 0) {
            add(key);
        }
        return false;
    }
};

// The phrase key: true once the clue's phrase is on the screen.
bool try_phrase(int category, int row, TypedLine& line, int x) {
    const int phrase = choose_phrase(category, row);
    if (phrase >= 0) {
        clear_to_right_edge(phrase_x, prompt_line_y);
        delay_units(phrase_pause_units);
        draw_text(0, question_phrase(phrase), play_ink, phrase_x, phrase_y);
        line.x = x;
        draw_cursor(line.x, line.y);
        cue_tune(tune_prompt, tune_prompt_tempo);
    }
    discard_keys();
    return phrase >= 0;
}

void switch_field_sound(int mute) {
    flip_sound();
    if (!mute) return;
    if (sound_on) {
        sound_unmute();
    } else {
        sound_mute();
    }
}

bool outside_range(int key, int lowest, int highest) {
    return (lowest != 0 || highest != 0) && (key < lowest || key > highest);
}

}  // namespace

int input_response(char* buffer, int x, int y, int limit, int seconds, int category, int row) {
    discard_keys();
    cue_tune(tune_prompt, tune_prompt_tempo);
    start_response_clock(seconds);
    TypedLine line{buffer, limit, x, y, 0};
    bool phrase_chosen = false;
    for (;;) {
        update_response_clock();
        // Until the phrase is chosen, every key goes to the phrase menu: a
        // key that comes between the two looks must not reach the line.
        if (!phrase_chosen) {
            if (key_pressed()) phrase_chosen = try_phrase(category, row, line, x);
        } else if (key_pressed()) {
            const int key = get_key();
            if (key == key_f9) {
                flip_sound();
            } else if (line.edit(key)) {
                cue_tune(tune_select, tune_select_tempo);
                erase_cursor(line.x, line.y);
                line.end();
                return response_seconds_left();
            }
        }
        if (response_clock_ran_out()) {
            line.end();
            return -1;
        }
    }
}

void input_field(char* buffer, int x, int y, int limit, int lowest, int highest, int mute) {
    discard_keys();
    delay_units(field_pause_units);
    draw_cursor(x, y);
    TypedLine line{buffer, limit, x, y, 0};
    for (;;) {
        const int key = get_key();
        if (key == key_f9) {
            switch_field_sound(mute);
        } else if (key == key_enter) {
            break;
        } else if (key == key_backspace || !outside_range(key, lowest, highest)) {
            line.edit(key);
        }
    }
    line.end();
    tidy_field(buffer);
}

void tidy_field(char* text) {
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in == ' ' && out > text && out[-1] == ' ') continue;
        *out++ = *in;
    }
    *out = '\0';
    if (text[0] == ' ') std::memmove(text, text + 1, std::strlen(text));
    const std::size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == ' ') text[n - 1] = '\0';
}
