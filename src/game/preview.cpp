#include "game/preview.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/contestant_setup.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/title_screens.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "pictures/board.h"
#include "pictures/game_fonts.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "play/final_round.h"
#include "play/text_helpers.h"
#include "play/turn.h"
#include "questions/question_data.h"
#include "questions/question_set.h"
#include "sound/speaker_driver.h"

const char* const preview_help =
    "                    title      the title page, then the farewell page\n"
    "                    board      the boards of both rounds\n"
    "                    played     played clues and a finished category\n"
    "                    highlight  a chosen column, its value, the phrase menu\n"
    "                    values     every value of both rounds in big figures\n"
    "                    clue       the longest clue, eight lines, the final\n"
    "                    podiums    three characters at their podiums, then one\n"
    "                    flash      each seat ringing in, as it starts and ends\n"
    "                    reactions  both reactions of all eight characters\n"
    "                    turn       a round from the keys; seat 3 is the computer\n"
    "                    bonus      two bonus clues: a typed wager, a value key\n"
    "                    final      the final round; two seats may not play\n";

namespace {

// Names for the preview seats, by picture number (the four men first).
constexpr const char* picture_names[8] = {"ARTHUR", "BRUNO", "CYRIL", "DESMOND",
                                          "EDNA",   "FLORA", "GRETA", "HILDA"};
// Scores that show the figures' alignment: positive, negative, zero.
constexpr int32_t preview_scores[3] = {1200, -300, 0};
// A clue as long as the clue screen takes: eight lines.
constexpr const char* eight_line_clue =
    "THIS SCREEN SHOWS>A CLUE OF EIGHT LINES,>EACH ONE CENTRED>ON THE SCREEN,>"
    "WITH THE FIRST AT>THE TOP AND THE>LAST ONE AT THE>BOTTOM";

// Waits for a key; F9 switches the sound and the wait goes on.
void await_key() {
    discard_keys();
    const OfferedKeys offered(platform::KeyWait::any_key);
    while (get_key() == key_f9) toggle_sound();
}

void read_words(int word_count, const char* const* words) {
    for (int i = 0; i < word_count; ++i) {
        std::string word = words[i];
        for (char& ch : word) ch = static_cast<char>(key_upper(static_cast<unsigned char>(ch)));
        if (word == "OFF") sound_on = 0;
        if (word == "MONO") mono_display = 1;
    }
}

// What start-up leaves in place before the first game: fonts, pictures, a
// question set, the tune player.
void start_up() {
    graphics_init();
    set_video_mode(4, 0, 16);
    load_common_pictures();
    load_game_fonts();
    load_question_set();
    load_first_round_pictures();
    sound_install();
    reset_game();
}

void enter_double_round() {
    sound_remove();
    load_double_round_pictures();
    sound_install();
    current_round = 1;
}

void show_board(int round) {
    draw_board(question_rounds[round].category);
    await_key();
}

void preview_title() {
    title_screen();
    await_key();
    farewell_screen();
    await_key();
}

void preview_board() {
    show_board(0);
    enter_double_round();
    show_board(1);
}

// Column 1 all played, and a few clues of the others.
void play_some_clues() {
    for (int r = 0; r < row_count; ++r) clue_used[1][r] = 1;
    clue_used[0][0] = clue_used[3][2] = clue_used[4][4] = clue_used[5][1] = 1;
}

void preview_played() {
    draw_board(question_rounds[0].category);
    play_some_clues();
    redraw_board();
    show_board_page();
    await_key();
}

void preview_highlight() {
    draw_board(question_rounds[0].category);
    clue_used[3][0] = clue_used[3][2] = 1;
    redraw_board();
    show_board_page();
    highlight_category(3);
    await_key();
    show_chosen_value(4);
    show_clue(question_rounds[0].clue[3][4], 3, 3, 4);
    show_phrase_menu();
    await_key();
}

void preview_values() {
    for (int round = 0; round < 2; ++round) {
        if (round == 1) enter_double_round();
        set_video_mode(4, 1, 17);
        for (int r = 0; r < row_count; ++r) {
            show_big_value(r);
            await_key();
        }
    }
}

int clue_lines(const char* clue) {
    int lines = 1;
    for (const char* c = clue; *c != '\0'; ++c) lines += *c == '>' && c[1] != '\0';
    return lines;
}

void preview_clue() {
    int best_c = 0, best_r = 0;
    for (int c = 0; c < 6; ++c) {
        for (int r = 0; r < row_count; ++r) {
            if (clue_lines(question_rounds[0].clue[c][r]) >
                clue_lines(question_rounds[0].clue[best_c][best_r])) {
                best_c = c;
                best_r = r;
            }
        }
    }
    set_video_mode(4, 1, 17);
    show_clue(question_rounds[0].clue[best_c][best_r], 3, best_c, best_r);
    await_key();
    show_clue(eight_line_clue, 3, 0, 0);
    await_key();
    show_clue(question_rounds[0].clue[final_slot][0], 3, final_slot, no_board_row);
    await_key();
}

// The set-up's end as the game reaches it: thumbnails, names and scores at
// the podiums, then the seats' animation files (pictures first_picture and
// the two after it).
void seat_contestants(int first_picture) {
    // The thumbnails come from "zg1.dat", which the seats' animation files
    // replace: read it again, as each new game does.
    sound_remove();
    load_first_round_pictures();
    sound_install();
    draw_podium_row();
    show_page(1);
    for (int s = 0; s < 3; ++s) {
        const int picture = (first_picture + s) % 8;
        Contestant& seat = contestants[s];
        std::snprintf(seat.name, sizeof seat.name, "%s", picture_names[picture]);
        seat.gender = static_cast<int16_t>(picture / 4);
        seat.character = static_cast<int16_t>(picture % 4);
        seat.score = preview_scores[s];
        draw_seat_picture(s);
        draw_podium_name(s);
    }
    show_scores(-1);
    load_character_frames();
}

void preview_podiums() {
    seat_contestants(0);
    show_podium_screen(1);
    await_key();
    show_single_podium(1);
    await_key();
}

// The ring-in flash as it stands at its first frame: the others turned,
// the seat's first pleased frame, its plate inverted.
void show_flash_moment(int s) {
    show_podium_screen(1);
    look_at(s);
    draw_frame(s, reaction_pleased, 0);
    uint8_t inverse[name_plate_bytes];
    for (std::size_t i = 0; i < name_plate_bytes; ++i) inverse[i] = name_plates[s][i] ^ 0xAA;
    put_picture(name_plate_top, name_plate_x(s) / 4, plate_lines, plate_bytes_wide, inverse);
}

void preview_flash() {
    seat_contestants(4);
    for (int s = 0; s < 3; ++s) {
        show_flash_moment(s);
        await_key();
        show_podium_screen(1);
        ring_in_flash(s, 1);
        await_key();
    }
}

void preview_reactions() {
    for (int first = 0; first < 8; first += 3) {
        seat_contestants(first);
        show_podium_screen(1);
        for (int s = 0; s < 3; ++s) {
            for (int kind = 0; kind < 2; ++kind) {
                react(s, kind);
                await_key();
            }
        }
    }
}

// The prompt of the seat in control, under the board on the screen.
void show_chooser_prompt() {
    std::string prompt = std::string(contestants[current_contestant].name) + " CHOOSE A CATEGORY";
    clear_band_large(1, 164, 318);
    draw_string(0, prompt.c_str(), 3, 1, 163);
    show_text_lines(163, 1, 10, 0);
}

// The board and the first chooser's prompt, as the main flow enters a round.
void enter_board(int players) {
    seat_contestants(0);
    player_count = players;
    for (int s = 0; s < 3; ++s) contestants[s].computer_played = static_cast<int16_t>(s >= players);
    draw_board(question_rounds[current_round].category);
    clear_page();
    show_chooser_prompt();
}

void preview_turn() {
    enter_board(2);
    bonus_clues[0] = bonus_clues[1] = -1;
    for (int turn = 0; turn < 30; ++turn) play_turn(player_count, turn);
    await_key();
}

void preview_bonus() {
    enter_board(3);
    bonus_clues[0] = 0;
    bonus_clues[1] = 1;
    play_turn(player_count, 0);
    current_contestant = 1;
    clear_page();
    show_chooser_prompt();
    play_turn(player_count, 1);
    await_key();
}

void preview_final() {
    seat_contestants(0);
    player_count = 3;
    for (Contestant& seat : contestants) seat.computer_played = 0;
    final_instructions();
    play_final_round();
    await_key();
}

struct Preview {
    const char* name;
    void (*run)();
};

// Every preview by its name on the command line.
constexpr Preview previews[] = {
    {"title", preview_title},         {"board", preview_board},   {"played", preview_played},
    {"highlight", preview_highlight}, {"values", preview_values}, {"clue", preview_clue},
    {"podiums", preview_podiums},     {"flash", preview_flash},   {"reactions", preview_reactions},
    {"turn", preview_turn},           {"bonus", preview_bonus},   {"final", preview_final},
};

}  // namespace

void run_preview(const char* name, int word_count, const char* const* words) {
    for (const Preview& preview : previews) {
        if (std::strcmp(preview.name, name) != 0) continue;
        sound_on = 1;
        mono_display = 0;
        read_words(word_count, words);
        start_up();
        preview.run();
        platform::program_exit();
    }
    platform::fatal_error((std::string("no preview named ") + name).c_str());
}
