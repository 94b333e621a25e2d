/*
 * Composes the podium screen in the off-screen page, then shows it: backdrop and podiums first,
 * then seat pieces over them. Score strips and name plates come from buffers that the capture
 * functions fill from the screen, so capture must follow the drawing of their text. Thumbnails are
 * drawn separately and recorded in seat_picture.
 */
#include "pictures/podiums.h"

#include <cstring>

#include "pictures/picture_store.h"

uint8_t name_plates[3][name_plate_bytes];
uint8_t score_strips[3][score_strip_bytes];

namespace {

// The backdrop fills lines 0 to 71 with pixels of colours 0 and 1 in turn.
constexpr int backdrop_lines = 72;
constexpr uint8_t backdrop_byte = 0x11;
constexpr int row_bytes = 80;
constexpr int odd_bank = 8192;
// A podium section, 28 bytes by 72 lines, one every 26 bytes (104 pixels),
// so neighbours overlap by 8 pixels.
constexpr int podium_top = 72;
constexpr int podium_lines = 72;
constexpr int podium_bytes_wide = 28;

// Four pixels share a byte, so px must be a multiple of 4 or the remainder is lost.
constexpr int to_byte(int px) {
    return px / 4;
}

void put_seat_pieces(int s) {
    put_store_picture(character_top, to_byte(character_x(s)), character_lines, character_bytes_wide,
                      store_portraits + portrait_bytes * s);
    put_picture_page(score_strip_top, to_byte(score_strip_x(s)), strip_lines, strip_bytes_wide,
                     score_strips[s]);
    put_picture_page(name_plate_top, to_byte(name_plate_x(s)), plate_lines, plate_bytes_wide,
                     name_plates[s]);
}

}  // namespace

void draw_podium_row() {
    clear_page();
    for (int y = 0; y < backdrop_lines; ++y) {
        std::memset(offscreen_page + (y % 2) * odd_bank + row_bytes * (y / 2), backdrop_byte,
                    row_bytes);
    }
    for (int s = 0; s < 3; ++s) {
        // Seat 2 starts at byte 52 and ends exactly at the row's 80 bytes.
        put_store_picture(podium_top, to_byte(seat_step_px * s), podium_lines, podium_bytes_wide,
                          store_podium);
    }
}

void show_podium_screen(int select_mode) {
    draw_podium_row();
    for (int s = 0; s < 3; ++s) put_seat_pieces(s);
    show_page(select_mode);
}

void show_single_podium(int s) {
    draw_podium_row();
    put_seat_pieces(s);
    show_page(1);
}

void draw_thumbnail(int s, int g, int c) {
    const int picture = g * 4 + c;
    put_picture(character_top, to_byte(character_x(s)), character_lines, character_bytes_wide,
                character_area + thumbnails_offset + thumbnail_bytes * picture);
    seat_picture[s] = picture;
}

void capture_plates() {
    for (int s = 0; s < 3; ++s) {
        get_picture(name_plate_top, to_byte(name_plate_x(s)), plate_lines, plate_bytes_wide,
                    name_plates[s]);
    }
    capture_scores();
}

void capture_scores() {
    for (int s = 0; s < 3; ++s) {
        get_picture(score_strip_top, to_byte(score_strip_x(s)), strip_lines, strip_bytes_wide,
                    score_strips[s]);
    }
}
