// Band clearing, the fixed-pitch library-font string and key upper-casing.
#include "play/text_helpers.h"

#include <algorithm>
#include <cstdint>

#include "graphics/font_files.h"
#include "graphics/text_log.h"
#include "graphics/text_output.h"
#include "graphics/video.h"

namespace {

// The last pixel column of the screen.
constexpr int right_edge_x = 319;

// The pitch of each library font the game uses, and how far a space moves
// back from it.
struct Pitch {
    int advance;
    int space_back;
};
// Library font 0's pitch, then font 1's.
constexpr Pitch pitches[2] = {{9, 5}, {6, 3}};

}  // namespace

void clear_band_small(int x, int y, int width) {
    fill_rect(x, y - 6, x + width, y, 0);
}

void clear_band_large(int x, int y, int width) {
    fill_rect(x, y - 8, std::min(x + width, right_edge_x), y, 0);
}

void draw_text(int font, const char* text, int colour, int x, int y) {
    if (font != 0 && font != 1) return;
    TextLogGuard guard;
    if (guard.outermost() && text[0] != '\0' && font_slots[font].loaded())
        log_library_text(font, colour, x, y, text);
    const Pitch pitch = pitches[font];
    for (int k = 0; text[k] != '\0'; ++k) {
        if (text[k] == ' ') {
            x -= pitch.space_back;
            continue;
        }
        font_draw_char(font, static_cast<int8_t>(text[k]), x + pitch.advance * k, y, colour, 0);
    }
}

int key_upper(int key) {
    return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}
