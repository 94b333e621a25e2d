// The title page and the farewell page, composed in the off-screen page
// with the game fonts and shown whole.
#include "game/title_screens.h"

#include "game/keyboard.h"
#include "graphics/video.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "platform/platform.h"

namespace {

// The centre column that centred lines stand on.
constexpr int centre_x = 160;

// Who brings the game, centred on the page like the lines below.
constexpr const char* publisher_line = "THE ZOLTRIVA! PROJECT";

// One line of the licence and credit text.
struct CreditLine {
    const char* text;
    int colour;
};
// Baselines 85 to 195, ten pixels apart: what the game is, its licence,
// who made it and where help is.
constexpr CreditLine credit_lines[12] = {
    {"A FREE QUIZ GAME FOR ONE TO THREE", 3},
    {"PLAYERS AT ONE KEYBOARD.", 3},
    {"FREE SOFTWARE UNDER THE MIT", 3},
    {"LICENCE: COPY IT, CHANGE IT AND", 3},
    {"SHARE IT. IT COMES WITH NO", 3},
    {"WARRANTY OF ANY KIND.", 3},
    {"MADE BY", 1},
    {"THE ZOLTRIVA! DEVELOPERS", 1},
    {"(C) THE ZOLTRIVA! DEVELOPERS", 1},
    {"FOR HELP AND THE RULES", 2},
    {"SEE README.md", 2},
    {"F9 SOUND ON/OFF   END QUIT", 2},
};
constexpr int first_credit_y = 85;
constexpr int credit_line_step = 10;

// How long the farewell page stays up.
constexpr int farewell_delay_units = 45;

}  // namespace

void title_screen() {
    clear_page();
    draw_string(0, publisher_line, 3, centre_x - text_half_width(publisher_line), 30);
    draw_string(0, "presents", 1, 124, 45);
    draw_string(0, "ZOLTRIVA!", 2, 112, 61);
    draw_string(1, "tm", 2, 192, 57);
    int y = first_credit_y;
    for (const CreditLine& line : credit_lines) {
        draw_string(0, line.text, line.colour, centre_x - text_half_width(line.text), y);
        y += credit_line_step;
    }
    show_page(0);
}

void farewell_screen() {
    clear_page();
    set_video_mode(4, 0, 16);
    draw_string(0, "THANK YOU FOR PLAYING", 3, 73, 70);
    draw_string(0, "ZOLTRIVA!", 2, 120, 90);
    draw_string(0, "HAVE A GOOD DAY!", 1, 96, 150);
    show_page(0);
    platform::say("THANK YOU FOR PLAYING ZOLTRIVA! HAVE A GOOD DAY!");
    delay_units(farewell_delay_units);
}
