// The program's main flow: start-up, then game after game (the seats, two
// board rounds of thirty turns, the final round, the day's champion and the
// champions list) until the players have had enough, then the farewell.
#include "game/main_flow.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "champions/champions.h"
#include "game/contestant_setup.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/one_key_answer.h"
#include "game/random.h"
#include "game/title_screens.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "pictures/board.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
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
#include "sound/tunes.h"
#include "play/host_lines.h"

namespace {

// The longest command-line word that can be one of the game's own.
constexpr std::size_t longest_word = 8;
// A board round is one turn for each clue of the board.
constexpr int turns_per_round = category_count * row_count;
// The positions a hidden bonus clue can take (row x 6 + category).
constexpr int board_positions = category_count * row_count;
// How the prompts name the seats.
constexpr const char* seat_labels[seat_count] = {"CONTESTANT 1", "CONTESTANT 2", "CONTESTANT 3"};

void clear_line(int y) {
    clear_band_large(1, y, 319);
}

// `word` upper-cased character by character equals `expected`.
bool word_is(const char* word, const char* expected) {
    if (std::strlen(word) > longest_word) return false;
    char upper[longest_word + 1] = {};
    for (std::size_t i = 0; word[i] != '\0'; ++i) {
        upper[i] = static_cast<char>(key_upper(static_cast<unsigned char>(word[i])));
    }
    return std::strcmp(upper, expected) == 0;
}

void read_words(int word_count, const char* const* words) {
    mono_display = 0;
    sound_on = 1;
    for (int i = 0; i < word_count; ++i) {
        if (word_is(words[i], "OFF")) sound_on = 0;
        if (word_is(words[i], "MONO")) mono_display = 1;
    }
}

// With the sound off the tune is started all the same, muted, so that F9
// can bring it in.
void start_muted_if_off(const TuneEntry* tune, int tempo) {
    play_tune(tune, tempo);
    if (!sound_on) sound_mute();
}

void start_up(int word_count, const char* const* words) {
    read_words(word_count, words);
    platform::follow_sound_switch(&sound_on);
    graphics_init();
    set_video_mode(4, 0, 16);
    load_common_pictures();
    title_screen();
    load_game_fonts();
    load_question_set();
    load_first_round_pictures();
    delay_units(9);
    show_logo();
    sound_install();
    start_muted_if_off(tune_theme, tune_theme_tempo);
    delay_units(36);
}

// Every game but the first loads its question set and pictures with the
// tune player out of the way.
void load_next_game() {
    sound_remove();
    load_question_set();
    load_first_round_pictures();
    sound_install();
    if (sound_on) play_tune(tune_theme, tune_theme_tempo);
}

void seat_human(int seat) {
    register_contestant(seat, seat_labels[seat]);
    choose_character(seat, champion_index[seat]);
}

void seat_computer(int seat) {
    clear_line(176);
    clear_line(186);
    delay_units(18);
    fill_computer_seat(seat, seat_labels[seat]);
}

void fill_seats() {
    player_count = ask_player_count();
    for (int seat = 0; seat < seat_count; ++seat) {
        if (seat < player_count) {
            seat_human(seat);
        } else {
            seat_computer(seat);
        }
    }
    if (player_count < seat_count) delay_units(9);
    clear_line(185);
    for (int seat = 0; seat < 2; ++seat) {
        draw_seat_picture(seat);
        draw_podium_name(seat);
    }
}

void get_ready() {
    clear_page();
    draw_string(0, "CONTESTANTS, GET READY TO PLAY", 3, 35, 176);
    draw_string(0, "ZOLTRIVA!", 2, 120, 196);
    show_text_lines(176, 3, 10, 0);
    platform::say("CONTESTANTS, GET READY TO PLAY. ZOLTRIVA!");
    load_character_frames();
    show_scores(-1);
    capture_scores();
    delay_units(45);
    stop_tune();
}

void play_board_round(int round) {
    char prompt[40];
    std::snprintf(prompt, sizeof prompt, "%s CHOOSE A CATEGORY",
                  contestants[current_contestant].name);
    draw_board(question_rounds[round].category);
    clear_page();
    draw_string(0, prompt, 3, 1, 163);
    show_text_lines(163, 1, 10, 0);
    platform::say("%s", prompt);
    offer_board_and_scores();
    for (int turn = 0; turn < turns_per_round; ++turn) play_turn(player_count, turn);
}

}  // namespace

// ---- The seat choices at the round's end and the game's end ------------------------------

// The seat with the lowest score; the lower seat keeps a tie.
int lowest_scoring_seat() {
    int chosen = contestants[0].score > contestants[1].score ? 1 : 0;
    if (contestants[chosen].score > contestants[2].score) chosen = 2;
    return chosen;
}

// The seat with the highest score; the lower seat keeps a tie.
int highest_scoring_seat() {
    int chosen = contestants[1].score > contestants[0].score ? 1 : 0;
    if (contestants[2].score > contestants[chosen].score) chosen = 2;
    return chosen;
}

void choose_double_round_bonus_clues() {
    bonus_clues[0] = random_mod(board_positions);
    bonus_clues[1] = random_mod(board_positions);
    if (bonus_clues[1] == bonus_clues[0]) bonus_clues[1] = (bonus_clues[1] + 1) % board_positions;
}

namespace {

void start_double_round() {
    sound_remove();
    load_double_round_pictures();
    sound_install();
    current_round = 1;
    current_contestant = lowest_scoring_seat();
    for (auto& category : clue_used)
        for (int& used : category) used = 0;
    choose_double_round_bonus_clues();
    draw_text(1, "PRESS ANY KEY....", 3, 1, 200);
    // The picture's words.
    platform::say("DOUBLE. ALL VALUES DOUBLED! PRESS ANY KEY....");
    discard_keys();
    {
        const OfferedKeys offered(platform::KeyWait::any_key);
        // F9 only flips the flag here: no tune is playing.
        while (get_key() == key_f9) sound_on = !sound_on;
    }
    if (sound_on) play_tune(tune_select, tune_select_tempo);
}

void announce_champion(int winner) {
    char banner[40];
    std::snprintf(banner, sizeof banner, "%s            $%ld", contestants[winner].name,
                  static_cast<long>(contestants[winner].score));
    start_muted_if_off(tune_winner, tune_winner_tempo);
    show_podium_screen(0);
    clear_page();
    draw_string(0, "$$$$  TODAY'S  ZOLTRIVA  CHAMPION  $$$$", 2, 5, 176);
    draw_string(0, banner, 1, 160 - text_half_width(banner), 196);
    show_text_lines(176, 3, 10, 0);
    ring_in_flash(winner, 0);
    draw_text(1, "PRESS ANY KEY....", 3, 1, 151);
    platform::say("TODAY'S ZOLTRIVA CHAMPION: %s $%ld. PRESS ANY KEY....", contestants[winner].name,
                  static_cast<long>(contestants[winner].score));
    discard_keys();
    {
        const OfferedKeys offered(platform::KeyWait::any_key);
        while (get_key() == key_f9) toggle_sound();
    }
    clear_band_small(1, 151, 105);
}

// Returning champions who lost leave the list, the lower seat first; each
// removal corrects the other two seats' entries.
void remove_losing_champions(int winner) {
    for (int seat = 0; seat < seat_count; ++seat) {
        if (seat == winner || champion_index[seat] == no_champion) continue;
        const int a = seat == 0 ? 1 : 0;
        const int b = seat == 2 ? 1 : 2;
        remove_champion(champion_index[seat], a, b);
    }
}

void end_game() {
    clear_line(176);
    clear_line(186);
    clear_line(196);
    const int winner = highest_scoring_seat();
    announce_champion(winner);
    Contestant& champion = contestants[winner];
    // Wrapping addition: winnings from a damaged file must not overflow.
    champion.score = static_cast<int32_t>(static_cast<uint32_t>(champion.score) +
                                          static_cast<uint32_t>(prior_winnings[winner]));
    begin_champions_update();
    remove_losing_champions(winner);
    record_champion(champion.name, champion.score, winner);
    end_champions_update();
    show_champions(champion_index[winner]);
}

bool play_again() {
    draw_string(0, "WOULD YOU LIKE TO PLAY AGAIN (Y/N)?", 3, 1, 197);
    show_text_lines(197, 1, 10, 0);
    platform::say("WOULD YOU LIKE TO PLAY AGAIN (Y/N)?");
    return ask_answer("YN", 295, 197, 3) == 'Y';
}

[[noreturn]] void say_goodbye() {
    farewell_screen();
    sound_remove();
    set_video_mode(3, 0, 0);
    delay_units(1);
    platform::program_exit();
}

void play_game() {
    reset_game();
    draw_podium_row();
    fill_seats();
    get_ready();
    play_board_round(0);
    start_double_round();
    play_board_round(1);
    current_round = 0;
    final_instructions();
    play_final_round();
    end_game();
}

}  // namespace

void run_game(int word_count, const char* const* words) {
    start_up(word_count, words);
    for (bool first = true;; first = false) {
        if (!first) load_next_game();
        play_game();
        if (!play_again()) say_goodbye();
    }
}
