// The champions list shown at the end of a game.
#include <cstdio>
#include <cstring>
#include <string>

#include "champions/champions.h"
#include "game/game_state.h"
#include "graphics/video.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "pictures/picture_store.h"
#include "platform/platform.h"
#include "play/text_helpers.h"

namespace {

// The champions picture across the top of the screen.
constexpr int header_lines = 56;
constexpr int header_bytes_wide = 80;
// The first entry's baseline and the step between entries.
constexpr int first_entry_y = 80;
constexpr int entry_step = 10;
constexpr int name_x = 60;
constexpr int winnings_x = 220;
// The highlight bar: from x 55, 168 pixels plus 9 a character of the amount.
constexpr int bar_x = 55;
constexpr int bar_width = 168;
constexpr int bar_step = 9;
constexpr int bar_colour = 2;
// The entries' ink, and the highlighted one's on a monochrome display.
constexpr int entry_colour = 1;
constexpr int mono_highlight_colour = 0;

void show_highlighted(const ChampionEntry& entry, const char* winnings, int y) {
    const int length = static_cast<int>(std::strlen(winnings));
    const int right = bar_x + bar_width + bar_step * length;
    fill_rect(bar_x, y - 8, right < 319 ? right : 319, y, bar_colour);
    const int ink = mono_display ? mono_highlight_colour : entry_colour;
    draw_text(0, entry.name, ink, name_x, y);
    draw_text(0, winnings, ink, winnings_x, y);
}

void show_entry(const ChampionEntry& entry, const char* winnings, int y) {
    draw_string(0, entry.name, entry_colour, name_x, y);
    draw_string(0, winnings, entry_colour, winnings_x, y);
    show_text_lines(y, 1, 10, 0);
}

}  // namespace

void show_champions(int index) {
    set_video_mode(4, 0, 16);
    clear_page();
    const int count = champion_count();
    if (count == 0) return;
    // The heading goes straight onto the screen; the page only composes the
    // entries' text lines.
    put_picture(0, 0, header_lines, header_bytes_wide, picture_store + store_champions_header);
    const std::string spoken = spoken_champions("CHAMPIONS.");
    platform::say("%s", spoken.c_str());
    platform::say_on_request("%s", spoken.c_str());
    for (int k = 0; k < count; ++k) {
        char winnings[16];
        std::snprintf(winnings, sizeof winnings, "%ld", static_cast<long>(champions[k].winnings));
        const int y = first_entry_y + entry_step * k;
        if (k == index) {
            show_highlighted(champions[k], winnings, y);
        } else {
            show_entry(champions[k], winnings, y);
        }
    }
}

std::string spoken_champion(const ChampionEntry& entry) {
    return std::string(entry.name) + " " + std::to_string(entry.winnings);
}

std::string spoken_champions(const char* heading) {
    std::string spoken = heading;
    for (int k = 0; k < champion_count(); ++k)
        spoken.append(" ").append(spoken_champion(champions[k])).append(".");
    return spoken;
}
