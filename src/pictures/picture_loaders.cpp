// The picture loaders: each file read whole into its place, then kept in
// its region of the picture store; a file that cannot be opened, or that is
// cut short, ends the program with the message the game has always given
// for it.
#include <cstdio>
#include <cstring>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/video.h"
#include "pictures/character_frames.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "platform/platform.h"
#include "sound/speaker_driver.h"
#include "sound/tunes.h"

uint8_t category_font[category_font_bytes];
uint8_t character_area[character_area_bytes];
int seat_picture[3];
const uint8_t* frame_base[3];
int x_shift[3];

namespace {

// A file to read: its name, its size, and the line that ends the program
// when it cannot be opened or is shorter than that size (the build makes
// every picture file at its size, so a short one is damaged). `short_ok`
// files are read as far as they go and the rest is black.
struct PictureFile {
    const char* name;
    std::size_t bytes;
    const char* failure;
    bool short_ok = false;
};

constexpr PictureFile mono_dat = {"mono.dat", game_font0_bytes, "Error opening file mono.dat"};
constexpr PictureFile micprint_dat = {"micprint.dat", game_font1_bytes,
                                      "Error opening file micprint.dat"};
constexpr PictureFile champ_dat = {"champ.dat", champions_header_bytes,
                                   "Error opening file champ.dat"};
constexpr PictureFile small_dat = {"small.dat", category_font_bytes,
                                   "Error opening file small.dat"};
constexpr PictureFile zg1_dat = {"zg1.dat", zg1_bytes, "Error opening file zg1.dat"};
constexpr PictureFile num1_dat = {"num1.dat", big_figures_bytes, "Error opening file num1.dat"};
constexpr PictureFile bd1_dat = {"bd1.dat", board_parts_bytes, "Error opening file bd1.dat"};
constexpr PictureFile mon1_dat = {"mon1.dat", board_part::value_labels_bytes,
                                  "Error opening file mon1.dat"};
constexpr PictureFile dj_dat = {"dj.dat", 5824, "Could not open file dj.dat"};
constexpr PictureFile bd2_dat = {"bd2.dat", board_parts_bytes, "Could not open file bd2.dat"};
constexpr PictureFile mon2_dat = {"mon2.dat", board_part::value_labels_bytes,
                                  "Could not open file mon2.dat"};
constexpr PictureFile num2_dat = {"num2.dat", big_figures_bytes, "Error opening file num2.dat"};
// The logo picture is 2,592 bytes; the file holds the first 2,590 and the
// last two are black.
constexpr PictureFile zlogo_dat = {"zlogo.dat", 2592, "Could not open file zlogo.dat", true};
constexpr PictureFile dd_dat = {"dd.dat", 4368, "Could not open file dd.dat"};
constexpr PictureFile final_dat = {"final.dat", 5616, "Error opening file final.dat"};

// Where each full picture goes: line 48, at its byte column, 104 lines
// high but for the logo.
constexpr int full_picture_line = 48;
constexpr int logo_column = 13, logo_lines = 48, logo_bytes_wide = 54;
constexpr int dj_column = 12, dj_bytes_wide = 56;
constexpr int dd_column = 18, dd_bytes_wide = 42;
constexpr int final_column = 13, final_bytes_wide = 54;
constexpr int full_picture_lines = 104;

// The thumbnails the set-up left at the podiums: line 24, byte 26s + 8.
constexpr int thumbnail_line = 24, thumbnail_lines = 48, thumbnail_bytes_wide = 14;
constexpr int thumbnail_column(int s) {
    return 26 * s + 8;
}

// The bonus announcement's fanfare: played twice, with these waits (units).
constexpr int fanfare_gap_units = 6;
constexpr int fanfare_after_units = 30;

[[noreturn]] void cannot_open(const char* message) {
    set_video_mode(3, 0, 0);
    platform::fatal_error(message);
}

// Reads at most `size` bytes of an open file into `buffer`; whatever the
// file does not hold becomes 0. The bytes read (0 on a read error).
std::size_t read_into(int handle, uint8_t* buffer, std::size_t size) {
    const long got = platform::file_read(handle, buffer, size);
    platform::file_close(handle);
    const std::size_t n = got > 0 ? static_cast<std::size_t>(got) : 0;
    if (n < size) std::memset(buffer + n, 0, size - n);
    return n;
}

void load(const PictureFile& file, uint8_t* buffer) {
    const int handle = platform::file_open_read(file.name);
    if (handle < 0) cannot_open(file.failure);
    if (read_into(handle, buffer, file.bytes) < file.bytes && !file.short_ok) {
        cannot_open(file.failure);
    }
}

// Through the off-screen page into a region of the store.
void load_to_store(const PictureFile& file, std::size_t store_offset) {
    load(file, offscreen_page);
    to_store(offscreen_page, store_offset, file.bytes);
}

// A round's board parts, with the monochrome value labels over the colour
// ones on a monochrome display.
void load_board_parts(const PictureFile& board, const PictureFile& mono) {
    load(board, offscreen_page);
    if (mono_display) load(mono, offscreen_page + board_part::value_labels);
    to_store(offscreen_page, store_board_parts, board_parts_bytes);
}

// A full picture on a cleared screen in the title colours.
void show_full_picture(const PictureFile& file, int column, int lines, int bytes_wide) {
    load(file, offscreen_page);
    set_video_mode(4, 0, 16);
    put_picture(full_picture_line, column, lines, bytes_wide, offscreen_page);
}

// Picture k's animation file into the character area at `at`; its size.
std::size_t load_animation_file(int k, uint8_t* at) {
    // Room for any int, so no build's format check sees a cut name.
    char name[24];
    std::snprintf(name, sizeof name, "zol%d.dat", k + 1);
    const std::size_t bytes = character_file_bytes[static_cast<std::size_t>(k)];
    const int handle = platform::file_open_read(name);
    if (handle < 0 || read_into(handle, at, bytes) < bytes) {
        // The screen stays in graphics mode for this one.
        char message[48];
        std::snprintf(message, sizeof message, "Could not open file %s", name);
        platform::fatal_error(message);
    }
    return bytes;
}

}  // namespace

void load_common_pictures() {
    load_to_store(mono_dat, store_game_font0);
    load_to_store(micprint_dat, store_game_font1);
    load_to_store(champ_dat, store_champions_header);
    load(small_dat, category_font);
}

void load_first_round_pictures() {
    load(zg1_dat, character_area);
    to_store(character_area, store_podium, podium_bytes);
    load_to_store(num1_dat, store_big_figures);
    load_board_parts(bd1_dat, mon1_dat);
}

void load_double_round_pictures() {
    show_full_picture(dj_dat, dj_column, full_picture_lines, dj_bytes_wide);
    load_board_parts(bd2_dat, mon2_dat);
    load_to_store(num2_dat, store_big_figures);
}

void load_character_frames() {
    for (int s = 0; s < 3; ++s) {
        get_picture(thumbnail_line, thumbnail_column(s), thumbnail_lines, thumbnail_bytes_wide,
                    offscreen_page + portrait_bytes * static_cast<std::size_t>(s));
    }
    to_store(offscreen_page, store_portraits, 3 * portrait_bytes);
    sound_remove();
    std::size_t next = 0;
    for (int s = 0; s < 3; ++s) {
        // Three animation files always fit: the area holds three of the largest.
        const int k =
            seat_picture[s] >= 0 && seat_picture[s] < character_pictures ? seat_picture[s] : 0;
        frame_base[s] = character_area + next;
        x_shift[s] = character_x_shift(k);
        next += load_animation_file(k, character_area + next);
    }
    sound_install();
    capture_plates();
}

void show_logo() {
    show_full_picture(zlogo_dat, logo_column, logo_lines, logo_bytes_wide);
}

void show_bonus_picture() {
    show_full_picture(dd_dat, dd_column, full_picture_lines, dd_bytes_wide);
    if (sound_on) play_tune(tune_ring_in, tune_ring_in_tempo);
    delay_units(fanfare_gap_units);
    if (sound_on) play_tune(tune_ring_in, tune_ring_in_tempo);
    delay_units(fanfare_after_units);
}

void show_final_picture() {
    show_full_picture(final_dat, final_column, full_picture_lines, final_bytes_wide);
}
