// A human seat at the start of a game: a returning champion from the list,
// or a typed name, never one an earlier seat already has.
#include <cstdio>
#include <cstring>

#include "champions/champions.h"
#include "game/contestant_setup.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "game/one_key_answer.h"
#include "graphics/video.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "pictures/podiums.h"
#include "platform/platform.h"
#include "play/responses.h"
#include "play/text_helpers.h"

namespace {

// Scan codes the champion selection acts on.
constexpr int scan_up = 0x48;
constexpr int scan_down = 0x50;
constexpr int scan_escape = 0x01;
constexpr int scan_enter = 0x1C;
constexpr int scan_f9 = 0x43;
// The selection marker: its centre's x, the first entry's y, the step.
constexpr int marker_x = 50;
// The marker's centre lies 5 lines above the y of its entry's text, which starts at 60; move the
// two together.
constexpr int marker_first_y = 55;
// The text rows and the marker both advance by this step, which keeps the marker beside its entry.
constexpr int list_step = 8;
// The ink of the registration's prompts.
constexpr int prompt_colour = 3;
// Pause after "NAME TAKEN".
constexpr int taken_delay_units = 27;

void clear_line(int y) {
    clear_band_large(1, y, 319);
}

void show_label_and_prompt(const char* label, const char* prompt) {
    clear_page();
    draw_string(0, label, prompt_colour, 1, 176);
    draw_string(0, prompt, prompt_colour, 1, 186);
    show_text_lines(176, 2, 10, 0);
    platform::say("%s. %s", label, prompt);
}

// True when an earlier seat already goes by `name`.
bool name_taken(int seat, const char* name) {
    // Seat 0 has nobody before it, so the loop never runs and any name is free. The seat's own
    // name is left out, which lets type_name check a name already stored there.
    for (int earlier = 0; earlier < seat; ++earlier) {
        if (std::strcmp(contestants[earlier].name, name) == 0) return true;
    }
    return false;
}

bool wants_to_return(const char* label) {
    show_label_and_prompt(label, "ARE YOU RETURNING CHAMPION (Y/N)?");
    const int answer = ask_answer("YN", 284, 185, 3);
    draw_podium_row();
    clear_line(175);
    clear_line(185);
    // Any answer but Y counts as no and leads to typing a name.
    return answer == 'Y';
}

void show_selection_list() {
    set_video_mode(4, 0, 16);
    clear_page();
    draw_string(0, "CHAMPIONS LIST", 2, 100, 30);
    const int count = champion_count();
    for (int k = 0; k < count; ++k) {
        char winnings[16];
        std::snprintf(winnings, sizeof winnings, "%ld", static_cast<long>(champions[k].winnings));
        draw_string(0, champions[k].name, 1, 60, 60 + list_step * k);
        draw_string(0, winnings, 1, 220, 60 + list_step * k);
    }
    draw_string(0, "MAKE A SELECTION", prompt_colour, 93, 176);
    draw_string(0, "THEN PRESS RETURN", prompt_colour, 88, 186);
    draw_string(0, "('ESC' FOR NO SELECTION)", prompt_colour, 59, 196);
    show_page(0);
    platform::say("CHAMPIONS LIST. MAKE A SELECTION THEN PRESS RETURN ('ESC' FOR NO SELECTION)");
    platform::say_on_request("%s", spoken_champions("CHAMPIONS LIST.").c_str());
}

// The entry under the marker, as the list shows it.
void say_entry(int selection) {
    platform::say("%s", spoken_champion(champions[selection]).c_str());
}

void draw_marker(int selection, int colour) {
    const int y = marker_first_y + list_step * selection;
    fill_rect(marker_x - 3, y - 3, marker_x + 3, y + 3, colour);
}

void say_name_taken(int selection) {
    draw_marker(selection, 0);
    clear_page();
    draw_string(0, "NAME TAKEN. TRY ANOTHER.", prompt_colour, 60, 166);
    show_text_lines(166, 1, 10, 0);
    platform::say("NAME TAKEN. TRY ANOTHER.");
    delay_units(taken_delay_units);
    clear_line(165);
    draw_marker(selection, 2);
}

// The entry chosen in the list, or -1 for Esc.
int select_champion(int seat) {
    // Needs at least one entry, which register_contestant makes sure of: Enter would otherwise
    // return 0 for an empty list.
    show_selection_list();
    const int count = champion_count();
    int selection = 0;
    draw_marker(selection, 2);
    say_entry(selection);
    const OfferedKeys offered(platform::KeyWait::champions);
    for (;;) {
        const int scan = read_scan_code();
        // The marker stops at either end of the list instead of wrapping round.
        if (scan == scan_up && selection > 0) {
            draw_marker(selection--, 0);
            draw_marker(selection, 2);
            say_entry(selection);
        } else if (scan == scan_down && selection < count - 1) {
            draw_marker(selection++, 0);
            draw_marker(selection, 2);
            say_entry(selection);
        } else if (scan == scan_escape) {
            return no_champion;
        } else if (scan == scan_enter) {
            // A champion is refused if an earlier seat goes by that name, whether chosen or typed;
            // the loop then goes on with the same entry marked.
            if (!name_taken(seat, champions[selection].name)) return selection;
            say_name_taken(selection);
        } else if (scan == scan_f9) {
            toggle_sound();
        }
    }
}

// Back to the podiums, with the earlier seats as they were.
void restore_podiums(int seat) {
    draw_podium_row();
    show_page(1);
    for (int earlier = 0; earlier < seat; ++earlier) {
        draw_seat_picture(earlier);
        draw_podium_name(earlier);
    }
}

void take_champion(int seat, int selection) {
    Contestant& contestant = contestants[seat];
    // The length is that of the seat's name, so that array must not be larger than the entry's 8
    // bytes.
    std::memcpy(contestant.name, champions[selection].name, sizeof contestant.name);
    // The end-of-game update finds the champion's entry again by name and these winnings, as its
    // index may have changed by then.
    prior_winnings[seat] = champions[selection].winnings;
    champion_index[seat] = selection;
    clear_line(175);
    clear_line(185);
    clear_line(195);
}

void say_typed_name_taken(int seat) {
    clear_page();
    // The two messages differ by a space, as they always have.
    draw_string(0, seat == 1 ? "NAME TAKEN.  TRY ANOTHER." : "NAME TAKEN. TRY ANOTHER.",
                prompt_colour, 1, 196);
    show_text_lines(196, 1, 10, 0);
    platform::say("NAME TAKEN. TRY ANOTHER.");
    delay_units(taken_delay_units);
    clear_line(195);
}

void type_name(int seat, const char* label) {
    show_label_and_prompt(label, "PLEASE TYPE YOUR NAME THEN PRESS RETURN");
    char* name = contestants[seat].name;
    for (;;) {
        // Clearing the name after a refusal matters: with the old text left in, the loop below
        // would be skipped and the same name refused forever.
        std::memset(name, 0, sizeof contestants[seat].name);
        // An empty entry just asks again, so a seat never ends up without a name.
        while (name[0] == '\0') {
            const OfferedKeys offered(platform::KeyWait::text);
            input_field(name, 1, 195, sizeof contestants[seat].name, 0, 0, 1);
            clear_line(195);
        }
        if (!name_taken(seat, name)) break;
        say_typed_name_taken(seat);
    }
    draw_podium_row();
    clear_line(175);
    clear_line(185);
    clear_line(195);
}

}  // namespace

void register_contestant(int seat, const char* label) {
    read_champions_file();
    // This reads the file again under the lock and may pick up a list another game has just
    // written, so the count is taken afresh below.
    if (champion_count() == 0) delete_empty_champions_file();
    if (champion_count() > 0 && wants_to_return(label)) {
        const int selection = select_champion(seat);
        // The list replaced the podium screen, so it is rebuilt after Esc as well as after a
        // choice, before any name is typed.
        restore_podiums(seat);
        if (selection != no_champion) {
            take_champion(seat, selection);
            return;
        }
    }
    type_name(seat, label);
}

// The BIOS returns the scan code in the high byte and the character in the low one: Enter gives
// 0x1C0D, hence 0x1C.
int read_scan_code() {
    return platform::bios_wait_key() >> 8;
}
