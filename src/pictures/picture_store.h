// The pictures the game shows, loaded from its picture files (which have no
// headers: every size and place is fixed here), and the copy primitives
// that move raw pictures between memory, the off-screen page and the screen.
//
// A raw picture of w bytes (4 pixels each) by h lines (h even) holds the
// h / 2 rows of its even lines, then the h / 2 rows of its odd lines. Put at
// line y it covers lines y to y + h - 1; an odd y acts as y - 1, since both
// screen banks are addressed by y / 2.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pictures/offscreen_page.h"

// ---- The picture store and its regions ---------------------------------------------

inline constexpr std::size_t picture_store_bytes = 27824;
// One block of its own, filled by the loaders and read by the drawing code.
extern uint8_t picture_store[picture_store_bytes];

// The three seats' character pictures, seat 0 first, 14 bytes x 48 lines each.
inline constexpr std::size_t store_portraits = 0;
inline constexpr std::size_t portrait_bytes = 672;
// The board's category-name band, 72 bytes x 16 lines.
inline constexpr std::size_t store_category_strip = 2016;
inline constexpr std::size_t category_strip_bytes = 1152;
// "champ.dat", the champions-list heading, 80 bytes x 56 lines.
inline constexpr std::size_t store_champions_header = 3168;
inline constexpr std::size_t champions_header_bytes = 4480;
// "mono.dat": 96 glyphs of 16 bytes, characters 32 to 127.
inline constexpr std::size_t store_game_font0 = 7648;
inline constexpr std::size_t game_font0_bytes = 1536;
// "micprint.dat": 96 glyphs of 12 bytes.
inline constexpr std::size_t store_game_font1 = 9184;
inline constexpr std::size_t game_font1_bytes = 1152;
// The round's big figures: 7 pictures of 14 bytes x 64 lines.
inline constexpr std::size_t store_big_figures = 10336;
inline constexpr std::size_t big_figures_bytes = 6272;
inline constexpr std::size_t big_figure_bytes = 896;
// The round's board parts file.
inline constexpr std::size_t store_board_parts = 16608;
inline constexpr std::size_t board_parts_bytes = 9200;
// The podium: 28 bytes x 72 lines, the start of "zg1.dat".
inline constexpr std::size_t store_podium = 25808;
inline constexpr std::size_t podium_bytes = 2016;

// The pieces of a board parts file ("bd1.dat", "bd2.dat"), by offset into it.
namespace board_part {
inline constexpr std::size_t side_border = 0;     // 1 byte x 152 lines
inline constexpr std::size_t category_box = 152;  // 12 bytes x 32 lines
inline constexpr std::size_t clue_box = 536;      // 12 bytes x 24 lines
inline constexpr std::size_t value_labels = 824;  // 5 labels of 12 bytes x 8 lines, row 0 first
inline constexpr std::size_t value_label_bytes = 96;
inline constexpr std::size_t value_labels_bytes = 480;  // also the size of "mon1.dat", "mon2.dat"
inline constexpr std::size_t category_menu = 1304;      // 80 bytes x 32 lines
inline constexpr std::size_t value_menu = 3864;         // 80 bytes x 32 lines
inline constexpr std::size_t blank_patch = 6424;        // 12 bytes x 18 lines
inline constexpr std::size_t phrase_menu = 6640;        // 80 bytes x 32 lines
inline constexpr std::size_t menu_bytes = 2560;
}  // namespace board_part

// ---- The other picture areas ---------------------------------------------------------

// "small.dat": 94 image blocks of 18 bytes (6 x 7 pixels) for characters 32 to 125.
inline constexpr std::size_t category_font_bytes = 1692;
inline constexpr std::size_t category_glyph_bytes = 18;
extern uint8_t category_font[category_font_bytes];

// "zg1.dat" (the podium, then the eight thumbnails of 14 bytes x 48 lines,
// the four men first), and after the set-up the three seats' animation files.
inline constexpr std::size_t character_area_bytes = 10680;
inline constexpr std::size_t zg1_bytes = 7392;
inline constexpr std::size_t thumbnails_offset = 2016;
inline constexpr std::size_t thumbnail_bytes = 672;
extern uint8_t character_area[character_area_bytes];

// The sizes of "zol1.dat" to "zol8.dat", the animation files of pictures 0 to 7.
inline constexpr std::array<std::size_t, 8> character_file_bytes = {3456, 2216, 2924, 2924,
                                                                    3456, 3006, 3560, 3532};

// Per seat: the picture number (gender x 4 + character) chosen at the set-up,
// where its animation file starts in the character area, and how far right
// its frames are drawn. Set by draw_thumbnail and load_character_frames.
extern int seat_picture[3];
extern const uint8_t* frame_base[3];
extern int x_shift[3];

// ---- Loaders (a file that cannot be opened ends the program) ---------------------------

// At start-up: the game fonts, the champions heading, the category font.
void load_common_pictures();
// Before every game: "zg1.dat", "num1.dat", "bd1.dat" (with "mon1.dat" on a
// monochrome display).
void load_first_round_pictures();
// At the double round: shows "dj.dat", then loads "bd2.dat" ("mon2.dat") and "num2.dat".
void load_double_round_pictures();
// After the set-up: keeps the thumbnails as portraits, loads each seat's
// animation file, captures the name plates and score strips.
void load_character_frames();

// The full pictures, each on a cleared screen (mode 4, palette 0, colour 16).
void show_logo();
// The bonus wager announcement, with its fanfare and waits.
void show_bonus_picture();
void show_final_picture();

// ---- Copy primitives (y a pixel line, x a byte column, h lines, w bytes) ---------------
//
// Rows that would fall outside the screen image or the store are skipped,
// so no copy reaches beyond its buffers.

void put_picture(int y, int x, int h, int w, const uint8_t* picture);
void get_picture(int y, int x, int h, int w, uint8_t* picture);
void put_picture_page(int y, int x, int h, int w, const uint8_t* picture);
void put_store_picture(int y, int x, int h, int w, std::size_t store_offset);
void to_store(const uint8_t* memory, std::size_t store_offset, std::size_t n);
void from_store(std::size_t store_offset, uint8_t* memory, std::size_t n);
