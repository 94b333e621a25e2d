// Drawing characters and strings of the library fonts, pixel by pixel, and
// the pen's movement between the characters of a string.
#include "graphics/text_output.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "graphics/font_files.h"
#include "graphics/text_log.h"
#include "graphics/video.h"

Pen pen;

namespace {

bool valid_slot(int slot) {
    return slot >= 0 && slot < font_slot_count;
}

const FontSlot& slot_font(int slot) {
    return font_slots[static_cast<std::size_t>(slot)];
}

// Drawing stops where the glyph memory ends: a header that claims more rows
// or bytes than were loaded draws nothing beyond them.
void draw_glyph(const FontSlot& font, int glyph, int x, int y, int colour) {
    std::size_t start = static_cast<std::size_t>(glyph) * font.glyph_bytes;
    int top = y - font.ascent;
    for (int r = 0; r < font.height; ++r) {
        std::size_t row = start + static_cast<std::size_t>(r) * font.row_bytes;
        if (row >= font.glyph_memory_bytes) return;
        int bytes =
            static_cast<int>(std::min<std::size_t>(font.row_bytes, font.glyph_memory_bytes - row));
        for (int i = 0; i < bytes; ++i) {
            uint8_t bits = font.glyphs[row + static_cast<std::size_t>(i)];
            for (int b = 7; b >= 0; --b) {
                if (bits & (1 << b)) plot_pixel(x + 8 * i + (7 - b), top + r, colour);
            }
        }
    }
}

// How far the pen moves for a character whose width character is `ch`
// (glyph `glyph`, -1 for none).
int advance(const FontSlot& font, int8_t ch, int glyph) {
    if (font.proportional == 1 && glyph >= 0) {
        // A glyph past the width table advances like a fixed-pitch one.
        int width = static_cast<std::size_t>(glyph) < font_widths_count
                        ? font.widths[static_cast<std::size_t>(glyph)]
                        : font.cell_width;
        return width + font.char_gap;
    }
    if (ch == ' ') return font.space_width;
    return font.cell_width + font.char_gap;
}

struct Step {
    int dx;  // multiples of the advance
    int dy;  // multiples of the line step
};
// Pen movement per direction.
constexpr std::array<Step, 8> direction_steps = {
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, -1}}};

// Directions 1, 5 and 7 move left: a character's advance is that of the
// next one, which stands to its left.
bool moves_left(int direction) {
    return direction == 1 || direction == 5 || direction == 7;
}

}  // namespace

int font_glyph_index(int slot, int8_t ch) {
    if (!valid_slot(slot)) return char_no_glyph;
    const FontSlot& font = slot_font(slot);
    int i = ch - 32;
    if (i < font.first_glyph || i - font.first_glyph >= font.glyph_count) return char_no_glyph;
    return i - font.first_glyph;
}

int font_draw_char(int slot, int8_t ch, int x, int y, int colour, int /*style*/) {
    if (!valid_slot(slot)) return char_bad_slot;
    const FontSlot& font = slot_font(slot);
    if (!font.loaded()) return char_slot_empty;
    TextLogGuard guard;
    if (guard.outermost()) {
        const char text[2] = {static_cast<char>(ch), '\0'};
        log_library_text(slot, colour, x, y, text);
    }
    int glyph = font_glyph_index(slot, ch);
    if (glyph < 0) return char_no_glyph;
    draw_glyph(font, glyph, x, y, colour);
    return glyph;
}

void move_pen(int x, int y) {
    pen.x = static_cast<int16_t>(x);
    pen.y = static_cast<int16_t>(y);
}

int font_draw_string(int slot, const char* text, int direction, int colour, int style) {
    if (direction < 0 || direction > 7) return string_bad_direction;
    if (style < 0 || style > 7) return string_bad_style;
    if (!valid_slot(slot)) return string_bad_slot;
    const FontSlot& font = slot_font(slot);
    if (!font.loaded()) return string_slot_empty;
    TextLogGuard guard;
    if (guard.outermost() && text[0] != '\0') log_library_text(slot, colour, pen.x, pen.y, text);
    int line_step = direction <= 3 ? font.height + font.line_gap : font.height;
    const Step step = direction_steps[static_cast<std::size_t>(direction)];
    for (const char* c = text; *c != '\0'; ++c) {
        int8_t ch = static_cast<int8_t>(*c);
        int glyph = font_draw_char(slot, ch, pen.x, pen.y, colour, style);
        // The last character of a leftward string has no next one: it
        // advances by its own width.
        if (moves_left(direction) && c[1] != '\0') {
            ch = static_cast<int8_t>(c[1]);
            glyph = font_glyph_index(slot, ch);
        }
        int a = advance(font, ch, glyph);
        move_pen(pen.x + step.dx * a, pen.y + step.dy * line_step);
    }
    return 0;
}

int font_draw_string_at(int slot, const char* text, int colour, int x, int y) {
    move_pen(x, y);
    return font_draw_string(slot, text, 0, colour, 0);
}
