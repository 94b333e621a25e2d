/*
 * Draws text by ORing glyphs from the picture store into the off-screen page; nothing reaches the
 * screen until show_text_lines copies the band of rows. Both drawing calls end in draw_glyph,
 * which skips what it cannot draw. The store must already hold the fonts, and old text stays in
 * the page until it is cleared.
 */
#include "pictures/game_fonts.h"

#include <cstdint>
#include <cstring>

#include "graphics/text_log.h"
#include "pictures/picture_store.h"
#include "platform/platform.h"

namespace {

constexpr int bytes_per_line = 80;
constexpr std::size_t second_bank = 0x2000;
constexpr int first_character = 32;
constexpr int glyph_count = 96;
// Per font: glyph rows, bytes a glyph, where its glyphs are in the store.
constexpr int glyph_rows[game_font_count] = {8, 6};
constexpr std::size_t glyph_bytes[game_font_count] = {16, 12};
constexpr std::size_t font_region[game_font_count] = {store_game_font0, store_game_font1};
constexpr uint8_t colour_masks[4] = {0x00, 0x55, 0xAA, 0xFF};

int even_line_at_or_below(int y) { return y + (y & 1); }
int top_line(int font, int y) { return even_line_at_or_below(y) - glyph_rows[font]; }

// ORs a byte into the page at (byte column, line), when both are on the screen.
void or_into_page(int column, int line, uint8_t value) {
    if (column < 0 || column >= bytes_per_line || line < 0 || line >= platform::screen_height_px) {
        return;
    }
    const std::size_t bank = (line & 1) ? second_bank : 0;
    offscreen_page[bank + static_cast<std::size_t>(line / 2 * bytes_per_line + column)] |= value;
}

void draw_glyph(int font, char character, int x, int y, int colour) {
    const int index = static_cast<unsigned char>(character) - first_character;
    // An unknown character draws nothing, yet draw_string still advances past it.
    if (font < 0 || font >= game_font_count || index < 0 || index >= glyph_count) return;
    const uint8_t* glyph = picture_store + font_region[font] + index * glyph_bytes[font];
    const uint8_t mask = colour_masks[colour & 3];
    const int half = glyph_rows[font] / 2;
    const int top = top_line(font, y);
    const int column = x >> 2;
    const int shift = 2 * (x & 3);
    for (int r = 0; r < glyph_rows[font]; ++r) {
        // The two glyph bytes sit in the upper 16 of 24 bits, so a shift of up to 6 spills into
        // the third byte. For x = 5 the column is 1 and the shift 2, one pixel.
        const unsigned bits = ((glyph[2 * r] & mask) << 8 | (glyph[2 * r + 1] & mask)) << 8 >> shift;
        // The glyph holds its even rows first: in font 0, row 5 lands on top + 3.
        const int line = r < half ? top + 2 * r : top + 2 * (r - half) + 1;
        or_into_page(column, line, static_cast<uint8_t>(bits >> 16));
        or_into_page(column + 1, line, static_cast<uint8_t>(bits >> 8));
        or_into_page(column + 2, line, static_cast<uint8_t>(bits));
    }
}

int advance(int font, char character) {
    if (font == 0) return character == ' ' ? 4 : 9;
    int step = 6;
    // "M" and "W" pass this test too, which makes their step 6 + 1 + 2 = 9.
    if (static_cast<unsigned char>(character) > '?') step += 1;
    if (character == 'M' || character == 'W') step += 2;
    return step;
}

}  // namespace

void draw_char(int font, char character, int x, int y, int colour) {
    TextLogGuard guard;
    if (guard.outermost()) {
        platform::log_event("text", "game%d %d %d %d %c", font, colour, x, y, character);
    }
    draw_glyph(font, character, x, y, colour);
}

void draw_string(int font, const char* text, int colour, int x, int y) {
    TextLogGuard guard;
    if (guard.outermost()) platform::log_event("text", "game%d %d %d %d %s", font, colour, x, y, text);
    for (const char* c = text; *c != '\0'; ++c) {
        draw_glyph(font, *c, x, y, colour);
        x += advance(font, *c);
    }
}

int text_half_width(const char* text) {
    int width = 0;
    for (const char* c = text; *c != '\0' && *c != '>'; ++c) width += *c == ' ' ? 4 : 9;
    return width / 2;
}

void show_text_lines(int y, int n, int h, int font) {
    if (font < 0 || font >= game_font_count) return;
    const int first_row = top_line(font, y) / 2;
    const int rows = h / 2 * n;
    uint8_t* screen = platform::cga_memory();
    for (int row = first_row; row < first_row + rows; ++row) {
        if (row < 0 || row >= platform::screen_height_px / 2) continue;
        const std::size_t at = static_cast<std::size_t>(row * bytes_per_line);
        std::memcpy(screen + at, offscreen_page + at, bytes_per_line);
        std::memcpy(screen + second_bank + at, offscreen_page + second_bank + at, bytes_per_line);
    }
}
