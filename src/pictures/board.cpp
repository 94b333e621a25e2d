/*
 * Builds the quiz board out of pictures kept in the picture store and drives it through a turn:
 * board, highlighted column, chosen value, phrase menu. Full boards are composed in the off-screen
 * page and then shown, while labels, blinking entries and menus are drawn straight on the visible
 * screen. The page doubles as scratch memory for the screen effects, so a composed board doesn't
 * survive them and has to be composed again. Starting a round writes the labelled header band and
 * category menu back to the store, and later redraws in that round depend on those copies.
 */
#include "pictures/board.h"

#include <cstddef>
#include <cstdint>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/image_blocks.h"
#include "graphics/video.h"
#include "pictures/picture_store.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

// The last value of the second round has four figures, so its dollar sign starts at byte 0: with
// steps of 16 the figures start at 16, 32, 48 and 64, and the last ends at byte 77 of 80. Starting
// at 8 would run it past the row.
const ValueFigures value_figures[2][5] = {{{8, 1, 2}, {8, 2, 2}, {8, 3, 2}, {8, 4, 2}, {8, 5, 2}},
                                          {{8, 2, 2}, {8, 3, 2}, {8, 4, 2}, {8, 5, 2}, {0, 1, 3}}};

namespace {

// The board's geometry in byte columns (4 pixels) and pixel lines.
constexpr int columns = 6;
constexpr int rows = 5;
constexpr int first_column_byte = 4;  // pixel 16
constexpr int column_bytes = 12;      // 48 pixels
// The header and the five rows of boxes: 32 + 5 * 24.
constexpr int border_lines = 152;
constexpr int header_lines = 32;
constexpr int box_lines = 24;
constexpr int label_lines = 8;
constexpr int label_top = 8;  // below its box's top
constexpr int menu_line = 168;
constexpr int menu_lines = 32;
constexpr int screen_bytes = 80;
constexpr int patch_lines = 18;
constexpr int value_entry_byte = 16;  // pixel 64
// The label band kept in the store: lines 8 to 23 of the six columns.
constexpr int strip_line = 8;
constexpr int strip_lines = 16;
// Six columns of 12 bytes; with the 4 border bytes on either side they fill the 80-byte row.
constexpr int strip_bytes = 72;
// Where each label line is drawn, on the board and in the bottom menu.
constexpr int label_line_y[2] = {8, 16};
constexpr int menu_label_line_y[2] = {170, 178};

// The big figures: 14 bytes by 64 lines, the dollar sign last, each figure
// 16 bytes right of the one before.
constexpr int figure_line = 68;
constexpr int figure_lines = 64;
constexpr int figure_bytes = 14;
constexpr int figure_step_bytes = 16;
constexpr int dollar_figure = 6;

// Blinks: three times off and on, each half 3 delay units.
constexpr int blink_count = 3;
constexpr int blink_units = 3;

// Storage of the rising sweep while it plays.
TuneEntry rising_sweep[rising_sweep_entries];

constexpr std::size_t part(std::size_t board_part_offset) {
    return store_board_parts + board_part_offset;
}

const uint8_t* store_at(std::size_t offset) {
    return picture_store + offset;
}

int column_byte(int c) {
    return first_column_byte + column_bytes * c;
}

bool is_wide(char ch) {
    return ch == 'T' || ch == 'M' || ch == 'N' || ch == 'Y';
}

int line_length(const char* line) {
    int n = 0;
    while (!ends_label_line(line[n])) ++n;
    return n;
}

void put_side_borders() {
    // The border picture is one byte wide, so it is repeated over bytes 0 to 3 and 76 to 79.
    for (int i = 0; i < 4; ++i) {
        put_store_picture(0, i, border_lines, 1, part(board_part::side_border));
        put_store_picture(0, screen_bytes - 4 + i, border_lines, 1, part(board_part::side_border));
    }
}

// Side borders, category boxes and clue boxes, with the value labels of
// the clues still to play (all of them when `all_unplayed`).
void compose_board(bool all_unplayed) {
    clear_page();
    put_side_borders();
    for (int c = 0; c < columns; ++c) {
        put_store_picture(0, column_byte(c), header_lines, column_bytes,
                          part(board_part::category_box));
    }
    for (int r = 0; r < rows; ++r) {
        const int top = header_lines + box_lines * r;
        for (int c = 0; c < columns; ++c) {
            put_store_picture(top, column_byte(c), box_lines, column_bytes,
                              part(board_part::clue_box));
            // At the start of a round clue_used isn't consulted, so its contents can't hide a
            // label.
            if (all_unplayed || !clue_used[c][r]) {
                put_store_picture(top + label_top, column_byte(c), label_lines, column_bytes,
                                  part(board_part::value_labels) +
                                      board_part::value_label_bytes * static_cast<std::size_t>(r));
            }
        }
    }
}

bool category_finished(int c) {
    for (int r = 0; r < rows; ++r) {
        if (!clue_used[c][r]) return false;
    }
    return true;
}

// Characters outside 32 to 125 draw nothing but still advance x, which keeps the line in step with
// measure_label_line's width. The advance here must also match label_glyph_positions.
void draw_label_line(const char* line, int c, int x, int y) {
    LabelLine layout = measure_label_line(line, c);
    for (const char* ch = line; !ends_label_line(*ch); ++ch) {
        if (*ch >= 32 && *ch <= 125) {
            restore_block(x, y,
                          category_font + category_glyph_bytes * static_cast<std::size_t>(*ch - 32),
                          category_glyph_bytes, block_op_copy);
        }
        x += layout.gap + 5;
        // The budget is spent from left to right: once it runs out, later wide letters advance
        // like narrow ones.
        if (is_wide(*ch) && --layout.budget >= 0) x += 1;
    }
}

// Both lines of column c's label, on the board and in the bottom menu.
void draw_label(const char* name, int c) {
    // A second ">" ends the second line, so text after it is not drawn.
    const char* lines[2] = {name, label_second_line(name)};
    for (int i = 0; i < 2 && lines[i] != nullptr; ++i) {
        const int x = measure_label_line(lines[i], c).x;
        draw_label_line(lines[i], c, x, label_line_y[i]);
        draw_label_line(lines[i], c, x - 1, menu_label_line_y[i]);
    }
}

// Blinks the menu entry at byte column `x`: blank patch, wait, the entry
// back, wait; three times. The page holds the entry meanwhile.
void blink_menu_entry(int x) {
    // Overwrites the first 18 * 12 = 216 bytes of the page. Both callers refill or clear the page
    // afterwards.
    uint8_t* entry = offscreen_page;
    get_picture(menu_line, x, patch_lines, column_bytes, entry);
    for (int i = 0; i < blink_count; ++i) {
        put_picture(menu_line, x, patch_lines, column_bytes,
                    store_at(part(board_part::blank_patch)));
        delay_units(blink_units);
        put_picture(menu_line, x, patch_lines, column_bytes, entry);
        delay_units(blink_units);
    }
}

// Colour 0 becomes 1, 1 becomes 0, 2 becomes 3 and 3 becomes 2; on a
// monochrome display the pixels then of colour 2 become 0.
uint8_t inverted(uint8_t byte) {
    // For example 0x1B, pixels 0 1 2 3, becomes 0x4E, pixels 1 0 3 2. On a monochrome display the
    // last pixel, now 2, is cleared and the result is 0x4C.
    byte ^= 0x55;
    if (mono_display) {
        for (int shift = 0; shift < 8; shift += 2) {
            if (((byte >> shift) & 3) == 2) byte = static_cast<uint8_t>(byte & ~(3 << shift));
        }
    }
    return byte;
}

void put_menu(std::size_t menu) {
    put_picture(menu_line, 0, menu_lines, screen_bytes, store_at(part(menu)));
}

}  // namespace

bool ends_label_line(char ch) {
    return ch == '\0' || ch == '>' || ch == '~';
}

// Centres the line on a 42-pixel width. "MATH" has 4 letters, 2 of them wide: w = 24 + 2 + 4 = 30,
// so in column 0 it starts at x 25 with gap 2 and budget 14. "HISTORY" gives w = 42 + 2 = 44,
// which starts at 18 with gap 1 and no budget, so its T and Y get no extra pixel.
LabelLine measure_label_line(const char* line, int c) {
    const int n = line_length(line);
    int w = 6 * n;
    for (int i = 0; i < n; ++i) w += is_wide(line[i]) ? 1 : 0;
    int gap = 1;
    // Lines of up to six letters are spread by one more pixel a letter, which w has to include for
    // the centring to hold.
    if (n < 7) {
        gap = 2;
        w += n;
    }
    return LabelLine{19 + 48 * c + (42 - w) / 2, gap, w <= 43 ? 44 - w : 0};
}

// Walks the line with the same steps as draw_label_line, without drawing. The result counts the
// whole line even when it exceeds `capacity`, so a caller must not read that many entries from
// `xs` unchecked.
int label_glyph_positions(const char* line, int c, int* xs, int capacity) {
    LabelLine layout = measure_label_line(line, c);
    int x = layout.x;
    int n = 0;
    for (const char* ch = line; !ends_label_line(*ch); ++ch, ++n) {
        if (n < capacity) xs[n] = x;
        x += layout.gap + 5;
        if (is_wide(*ch) && --layout.budget >= 0) x += 1;
    }
    return n;
}

// "WORLD>HISTORY~X" gives "HISTORY~X", whose own end character stops the drawing; "ART~A>B" gives
// null.
const char* label_second_line(const char* name) {
    const char* end = name;
    while (!ends_label_line(*end)) ++end;
    return *end == '>' ? end + 1 : nullptr;
}

void draw_board(const char (*names)[category_bytes]) {
    compose_board(true);
    put_store_picture(menu_line, 0, menu_lines, screen_bytes, part(board_part::category_menu));
    show_board_page();
    // The labels go on the visible screen, so the page must be shown first, and the copies below
    // can only be taken once all six labels are drawn.
    for (int c = 0; c < columns; ++c) draw_label(names[c], c);
    uint8_t strip[category_strip_bytes];
    get_picture(strip_line, first_column_byte, strip_lines, strip_bytes, strip);
    to_store(strip, store_category_strip, sizeof strip);
    uint8_t menu[board_part::menu_bytes];
    get_picture(menu_line, 0, menu_lines, screen_bytes, menu);
    // This replaces the unlabelled menu in the store. A second call on the same store contents
    // would draw its labels over the old ones.
    to_store(menu, part(board_part::category_menu), sizeof menu);
}

// Needs draw_board to have run for this round, since the label band and the labelled menu come
// from the copies it stored. The blank patches go on after the menu, which would otherwise cover
// them.
void redraw_board() {
    compose_board(false);
    put_store_picture(strip_line, first_column_byte, strip_lines, strip_bytes,
                      store_category_strip);
    put_store_picture(menu_line, 0, menu_lines, screen_bytes, part(board_part::category_menu));
    for (int c = 0; c < columns; ++c) {
        if (category_finished(c)) {
            put_store_picture(menu_line, column_byte(c), patch_lines, column_bytes,
                              part(board_part::blank_patch));
        }
    }
}

void show_board_page() {
    // Setting the mode clears the screen, so the page has to follow it.
    set_video_mode(4, 1, 17);
    show_page(0);
}

void highlight_category(int c) {
    blink_menu_entry(column_byte(c));
    uint8_t* column = offscreen_page;
    // The blink is over by now, so the page is free to hold the column, 152 * 12 = 1824 bytes.
    get_picture(0, column_byte(c), border_lines, column_bytes, column);
    for (int i = 0; i < border_lines * column_bytes; ++i) column[i] = inverted(column[i]);
    put_picture(0, column_byte(c), border_lines, column_bytes, column);
    put_menu(board_part::value_menu);
    for (int r = 0; r < rows; ++r) {
        if (clue_used[c][r]) {
            put_picture(menu_line, value_entry_byte + column_bytes * r, patch_lines, column_bytes,
                        store_at(part(board_part::blank_patch)));
        }
    }
}

void show_chosen_value(int r) {
    blink_menu_entry(value_entry_byte + column_bytes * r);
    // With the sound off only the sweep is skipped; the value stays up for the same 16 units.
    if (sound_on) {
        build_rising_sweep(rising_sweep);
        play_tune(rising_sweep, sweep_tempo);
    }
    show_big_value(r);
    delay_units(16);
    clear_whole_page();
    show_page(0);
    delay_units(1);
}

// Expects current_round to be 0 or 1 and r to be 0 to 4, the bounds of value_figures. Round 0, row
// 2 puts the dollar sign at byte 8, a 3 at 24 and zeros at 40 and 56.
void show_big_value(int r) {
    const ValueFigures& v = value_figures[current_round][r];
    const auto figure = [](int k) {
        return store_big_figures + big_figure_bytes * static_cast<std::size_t>(k);
    };
    clear_whole_page();
    put_store_picture(figure_line, v.dollar_column, figure_lines, figure_bytes,
                      figure(dollar_figure));
    int x = v.dollar_column + figure_step_bytes;
    put_store_picture(figure_line, x, figure_lines, figure_bytes, figure(v.leading_figure));
    for (int i = 0; i < v.zeros; ++i) {
        x += figure_step_bytes;
        put_store_picture(figure_line, x, figure_lines, figure_bytes, figure(0));
    }
    show_page(0);
}

void show_phrase_menu() {
    // Passes through the page, so the start of whatever was composed there is lost.
    from_store(part(board_part::phrase_menu), offscreen_page, board_part::menu_bytes);
    put_picture(menu_line, 0, menu_lines, screen_bytes, offscreen_page);
}
