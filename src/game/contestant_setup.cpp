/*
 * Turns the three seats into contestants at the start of a game. The player count decides which
 * seats are human; those get a gender and picture from questions or from a champions table entry,
 * while the others get a default name and a random picture. Everything is written to the shared
 * contestants array. Seats must be filled in the order 0, 1, 2, because each choice for a later
 * seat is compared with what the earlier seats already hold.
 */
#include "game/contestant_setup.h"

#include <cstdint>
#include <cstring>

#include "champions/champions.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/one_key_answer.h"
#include "game/random.h"
#include "graphics/text_output.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "pictures/podiums.h"
#include "play/text_helpers.h"
#include "platform/platform.h"

// Seats beyond the number of players take one of these names.
const char* const default_names[default_name_count] = {"OLM", "TREVA", "MARNO", "PELIX", "SUVA"};
// Runs parallel to default_names: one index picks both, so index 2 gives MARNO and gender 1. Keep
// the two lists in the same order.
const int default_genders[default_name_count] = {0, 0, 1, 0, 1};

namespace {

// Pictures of each gender, numbered 0..3.
constexpr int characters_per_gender = 4;
// The ink of the set-up's questions.
constexpr int prompt_colour = 3;
// The question lines of the set-up.
constexpr int question_y = 186;
constexpr int answer_y = 185;
// Above a computer seat's podium: the label's and the name's baselines.
constexpr int announce_label_y = 176;
constexpr int announce_name_y = 186;
constexpr int announce_letter_step = 9;
// Baseline and colours of a name under a podium.
constexpr int podium_name_y = 104;
constexpr int podium_name_colour = 2;
constexpr int mono_podium_name_colour = 0;

int next_character(int c) {
    return (c + 1) % characters_per_gender;
}

void clear_line(int y) {
    clear_band_large(1, y, 319);
}

// A question line on a cleared page, shown on the screen.
void show_question(const char* text, int x) {
    clear_page();
    draw_string(0, text, prompt_colour, x, question_y);
    show_text_lines(question_y, 1, 10, 0);
}

int step_name(int n) {
    return (n + 1) % default_name_count;
}

// Names are compared as text, not by index, because a human seat may have typed in a default name.
int step_if_taken(int n, int earlier_seat) {
    return std::strcmp(default_names[n], contestants[earlier_seat].name) == 0 ? step_name(n) : n;
}

// A default name that differs from the earlier seats' names.
int choose_default_name(int seat) {
    int n = random_mod(default_name_count);
    n = step_if_taken(n, 0);
    if (seat == 2) {
        n = step_if_taken(n, 1);
        // Stepping past seat 1's name can land on seat 0's, so that one is checked again. With
        // MARNO in seat 0 and TREVA in seat 1, a draw of 1 steps to 2, then to 3, PELIX.
        n = step_if_taken(n, 0);
    }
    return n;
}

// A character number no earlier seat uses, whatever the genders.
int choose_default_character(int seat) {
    int c = random_mod(characters_per_gender);
    // At most two of the four numbers are taken, so the loop ends. With 1 and 2 in use, a draw of
    // 1 moves on to 3. Seat 1 is compared only for seat 2, since it is not filled before then.
    while (c == contestants[0].character || (seat == 2 && c == contestants[1].character)) {
        c = next_character(c);
    }
    return c;
}

// Handles seats 1 and 2 only. The name appears letter by letter with a pause before each; seat 1's
// third letter lands at x = 109 + 18 = 127.
void announce(int seat, const char* label) {
    const int x0 = seat == 1 ? 108 : 212;
    draw_text(0, label, 3, x0 + 1, announce_label_y);
    const char* name = contestants[seat].name;
    platform::say("%s %s", label, name);
    for (int j = 0; name[j] != '\0'; ++j) {
        delay_units(6);
        font_draw_char(0, static_cast<int8_t>(name[j]), x0 + 1 + announce_letter_step * j,
                       announce_name_y, 3, 0);
    }
}

bool same_picture(int seat, int other) {
    return contestants[seat].character == contestants[other].character &&
           contestants[seat].gender == contestants[other].gender;
}

// A human seat never shows the picture of an earlier seat.
void keep_pictures_apart(int seat) {
    Contestant& c = contestants[seat];
    // Only one picture is taken here, so a single step is enough.
    if (seat == 1 && same_picture(1, 0)) {
        c.character = static_cast<int16_t>(next_character(c.character));
    } else if (seat == 2) {
        // A step away from one seat's picture can reach the other's, so both are tested after each
        // step. If seats 0 and 1 hold 2 and 3 of the same gender, seat 2 goes from 2 through 3 to
        // 0.
        while (same_picture(2, 0) || same_picture(2, 1)) {
            c.character = static_cast<int16_t>(next_character(c.character));
        }
    }
}

void ask_gender(int seat) {
    show_question("ARE YOU MALE OR FEMALE (M/F)?", 36);
    platform::say("ARE YOU MALE OR FEMALE (M/F)?");
    draw_podium_name(seat);
    const int answer = ask_answer("MF", 278, answer_y, 3);
    contestants[seat].gender = answer == 'M' ? 0 : 1;
    draw_podium_row();
}

// Each Y steps to the next picture, skips those of earlier seats and wraps after the last, so the
// choices go round until the player answers N.
void offer_new_characters(int seat) {
    show_question("WOULD YOU LIKE A NEW CHARACTER (Y/N)?", 1);
    // The character is a picture: it is said by its number.
    platform::say("CHARACTER %d. WOULD YOU LIKE A NEW CHARACTER (Y/N)?",
                  contestants[seat].character + 1);
    draw_podium_name(seat);
    draw_seat_picture(seat);
    while (ask_answer("YN", 310, answer_y, 1) == 'Y') {
        Contestant& c = contestants[seat];
        c.character = static_cast<int16_t>(next_character(c.character));
        keep_pictures_apart(seat);
        draw_seat_picture(seat);
        platform::say("CHARACTER %d. WOULD YOU LIKE A NEW CHARACTER (Y/N)?", c.character + 1);
    }
}

}  // namespace

int ask_player_count() {
    draw_string(0, "NUMBER OF PLAYERS (1, 2 OR 3)?", prompt_colour, 29, question_y);
    show_page(1);
    platform::say("NUMBER OF PLAYERS (1, 2 OR 3)?");
    const int answer = ask_answer("123", 276, answer_y, 3);
    draw_podium_row();
    clear_line(answer_y);
    return answer - '0';
}

void fill_computer_seat(int seat, const char* label) {
    seed_random(clock_ticks());
    const int n = choose_default_name(seat);
    seed_random(clock_ticks());
    const int c = choose_default_character(seat);
    Contestant& contestant = contestants[seat];
    contestant.computer_played = 1;
    // Zeroing the whole field supplies the terminator that memcpy leaves out. A longer default
    // name must still fit in seven characters.
    std::memset(contestant.name, 0, sizeof contestant.name);
    std::memcpy(contestant.name, default_names[n], std::strlen(default_names[n]));
    contestant.gender = static_cast<int16_t>(default_genders[n]);
    contestant.character = static_cast<int16_t>(c);
    announce(seat, label);
    delay_units(18);
    // The announcement's label and name are wiped after the pause, before the picture and podium
    // name are drawn.
    clear_line(175);
    clear_line(185);
    draw_seat_picture(seat);
    draw_podium_name(seat);
}

void choose_character(int seat, int champion) {
    // Keys typed ahead are dropped so that they cannot answer the questions below.
    discard_keys();
    if (champion != no_champion) {
        contestants[seat].gender = champions[champion].gender;
        contestants[seat].character = champions[champion].character;
        draw_podium_name(seat);
        draw_seat_picture(seat);
    } else {
        ask_gender(seat);
        // This has to follow the gender question, because two pictures are the same only when both
        // gender and character match.
        keep_pictures_apart(seat);
        offer_new_characters(seat);
    }
    draw_podium_row();
}

void draw_podium_name(int seat) {
    const char* name = contestants[seat].name;
    const int length = static_cast<int>(std::strlen(name));
    // Centres the name at 57 pixels into the seat's step, taking 4.5 pixels a letter as half its
    // width, rounded down. Five letters give 20 + 2 = 22, so seat 0 starts at x = 35.
    const int x = 57 + seat_step_px * seat - (4 * length + length / 2);
    draw_text(0, name, mono_display ? mono_podium_name_colour : podium_name_colour, x,
              podium_name_y);
}

void draw_seat_picture(int seat) {
    draw_thumbnail(seat, contestants[seat].gender, contestants[seat].character);
}
