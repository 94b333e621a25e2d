// The final round: the instructions, each player's wager and response
// behind a blanked screen, then the reveal in seat order.
#include "play/final_round.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "platform/platform.h"
#include "play/clue_screen.h"
#include "play/host_lines.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/text_helpers.h"
#include "play/verdicts.h"
#include "play/wagers.h"
#include "questions/question_data.h"
#include "sound/tunes.h"

// Indexed by seat and filled during the turns, then read by reveal after the last turn. A seat
// that sits out leaves its entries untouched, and the reveal loop skips it.
char final_responses[3][final_response_bytes];
int32_t final_wagers[3];

namespace {

// The final clue's place in the first round's tables.
constexpr int final_category = final_slot;
constexpr int final_row = 0;
// Texts built from a name or the category, with room to spare.
constexpr std::size_t line_bytes = 96;
// The colour of the announcement, the header and the reveal's wager line.
constexpr int announce_colour = 1;
constexpr const char* press_any_key = "PRESS ANY KEY....";
// Where things go.
constexpr int announce_y = 100;
// Baselines 176, 186 and 196 make up the three lines that take_wager shows. turn_away and reveal
// leave the middle one empty but still pass 3 to show_lines, so that the line at 196 appears.
constexpr int header_y = 176;
constexpr int wager_line1_y = 186;
constexpr int wager_line2_y = 196;
constexpr int wager_field_y = 195;
constexpr int not_enough_y = 176;
constexpr int not_enough_final_x = 100;
constexpr int not_enough_final_y = 196;
constexpr int not_enough_key_y = 151;
constexpr int reveal_y = 176;
constexpr int verdict_y = 196;
// Pauses in delay units.
constexpr int instructions_pause_units = 3;
constexpr int reveal_pause_units = 45;
constexpr int correct_question_units = 63;

struct InstructionLine {
    int x;
    int y;
    const char* text;
};
// The instruction page, line by line as it is laid out.
constexpr InstructionLine instruction_lines[] = {
    {24, 40, "EACH CONTESTANT WILL BE GIVEN THE"},
    {1, 55, "FINAL ZOLTRIVA CATEGORY INDIVIDUALLY."},
    {2, 70, "THE CORRECT QUESTION WILL BE DISPLAYED"},
    {0, 85, "AFTER ALL CONTESTANTS HAVE PLAYED.  THE"},
    {22, 100, "OTHER CONTESTANTS SHOULD NOT LOOK"},
    {24, 115, "WHILE EACH CONTESTANT PLAYS.  YOU"},
    {33, 130, "WILL BEGIN BY CHOOSING A WAGER."},
};

// A score of exactly 0 sits out too. play_final_round asks this again before each reveal; reveal
// changes just its own seat's score, after the test, so both passes pick the same seats.
bool plays_final(int seat) {
    return !contestants[seat].computer_played && contestants[seat].score > 0;
}

// Callers put their screen up first, since no page is shown after the prompt is drawn.
void press_any_key_and_select(int y) {
    draw_text(1, press_any_key, play_ink, 1, y);
    platform::say("%s", press_any_key);
    wait_for_key();
    cue_tune(tune_select, tune_select_tempo);
}

// Holds the announcement until a key is pressed, which gives the others time to look away. The
// select tune is left to play_final_round, which cues it for computer seats as well.
void announce_seat(int seat) {
    clear_page();
    char text[line_bytes];
    std::snprintf(text, sizeof text, "%s CAN BEGIN FINAL ZOLTRIVA", contestants[seat].name);
    draw_centred_line(text, announce_y, announce_colour);
    draw_string(1, press_any_key, play_ink, 1, 200);
    show_page(1);
    platform::say("%s %s", text, press_any_key);
    wait_for_key();
}

// Needs a score above 0, which plays_final ensures. A wager of 0 is allowed, unlike on the bonus
// clue, and the score itself stays unchanged until reveal.
void take_wager(int seat, const char* header) {
    show_single_podium(seat);
    char line1[line_bytes];
    char line2[line_bytes];
    std::snprintf(line1, sizeof line1, "%s, HOW MUCH DO YOU", contestants[seat].name);
    std::snprintf(line2, sizeof line2, "WANT TO WAGER ($0 TO $%ld)?",
                  static_cast<long>(contestants[seat].score));
    draw_string(0, header, announce_colour, 1, header_y);
    draw_line(line1, 1, wager_line1_y);
    draw_line(line2, 1, wager_line2_y);
    show_lines(header_y, 3);
    platform::say("%s. %s %s", header, line1, line2);
    offer_scores();
    final_wagers[seat] = ask_wager(wager_field_x(line2), wager_field_y, 0, contestants[seat].score);
    cue_tune(tune_select, tune_select_tempo);
}

// Reads round 0 whatever current_round is, because the final clue is stored there. The response is
// not judged here: it is copied with its NUL out of the local buffer and waits for reveal.
void take_response(int seat) {
    show_clue_for_responder(seat, question_rounds[0].clue[final_category][final_row],
                            final_category, no_board_row);
    platform::say("%s", question_rounds[0].clue[final_category][final_row]);
    char response[response_buffer_bytes];
    ask_for_response(response, final_category, final_row);
    std::memcpy(final_responses[seat], response, std::strlen(response) + 1);
    select_podium_setting();
}

// clue_was_shown is true once an earlier seat has wagered and answered in this round.
void turn_away(int seat, bool clue_was_shown) {
    show_podium_screen(clue_was_shown ? 1 : 0);
    char text[line_bytes];
    std::snprintf(text, sizeof text, "%s DID NOT EARN ENOUGH TO PLAY", contestants[seat].name);
    const int length = static_cast<int>(std::strlen(text));
    // The 30 matches the text's six spaces taking 4 pixels instead of 9. With a three-letter name
    // the text has 31 characters: 279 - 30 = 249, half is 124, and x is 36.
    draw_line(text, 160 - (9 * length - 30) / 2, not_enough_y);
    draw_line("FINAL ZOLTRIVA", not_enough_final_x, not_enough_final_y);
    show_lines(not_enough_y, 3);
    platform::say("%s FINAL ZOLTRIVA", text);
    cue_wrong_sweep();
    press_any_key_and_select(not_enough_key_y);
}

// The wager was asked for with the score as its upper limit, so a wrong response takes away at
// most the whole score. With $800 and a wager of $300 the seat ends on $1100 or $500.
void reveal(int seat) {
    show_podium_screen(0);
    const bool right = response_matches(question_rounds[0].response[final_category][final_row],
                                        final_responses[seat]) == 1;
    char text[line_bytes];
    std::snprintf(text, sizeof text, "%s     WAGERED     $%ld", contestants[seat].name,
                  static_cast<long>(final_wagers[seat]));
    clear_page();
    draw_centred_line(text, reveal_y, announce_colour);
    if (right) {
        draw_line(correct_heading, correct_heading_x, verdict_y);
    } else {
        draw_line(wrong_heading, wrong_heading_x, verdict_y);
    }
    show_lines(reveal_y, 3);
    platform::say("%s. %s", text, right ? correct_heading : wrong_heading);
    if (right) {
        cue_tune(tune_correct, tune_correct_tempo);
        react(seat, reaction_pleased);
        cue_tune(tune_score, tune_score_tempo);
        contestants[seat].score += final_wagers[seat];
    } else {
        cue_tune(tune_wrong, tune_wrong_tempo);
        react(seat, reaction_disappointed);
        cue_wrong_sweep();
        contestants[seat].score -= final_wagers[seat];
    }
    // Must follow the score change, because show_scores prints the figures from contestants.
    show_scores(seat);
    capture_scores();
    say_score(seat);
    delay_units(reveal_pause_units);
}

}  // namespace

// The capacity must be at least 18, for the 17-character prefix and its NUL, because n starts from
// the length snprintf reports. A long name is cut to leave room for the NUL; "WORLD>CITIES"
// becomes "WORLD CITIES".
void final_header(char* text, std::size_t capacity) {
    const char* name = category_long_name(0, final_category);
    std::size_t n = static_cast<std::size_t>(std::snprintf(text, capacity, "FINAL CATEGORY:  "));
    for (; *name != '\0' && n + 1 < capacity; ++name) {
        text[n++] =
            *name == '>' ? ' ' : static_cast<char>(key_upper(static_cast<unsigned char>(*name)));
    }
    text[n] = '\0';
}

void final_instructions() {
    show_final_picture();
    platform::say("FINAL");
    press_any_key_and_select(200);
    clear_page();
    // The lines are joined so that the voice gets the page as one text instead of seven fragments.
    std::string spoken;
    for (const InstructionLine& line : instruction_lines) {
        draw_line(line.text, line.x, line.y);
        spoken += std::string(line.text) + " ";
    }
    platform::say("%s", spoken.c_str());
    select_clue_setting();
    show_page(0);
    delay_units(instructions_pause_units);
    press_any_key_and_select(200);
}

// Two passes keep every result hidden until all wagers and responses are in. With a human on $500,
// a computer and a human on -$200, the first plays, the second gets just the tune, the third is
// announced and turned away, and one reveal follows.
void play_final_round() {
    char header[line_bytes];
    final_header(header, sizeof header);
    bool clue_was_shown = false;
    for (int seat = 0; seat < 3; ++seat) {
        const bool human = !contestants[seat].computer_played;
        if (human) announce_seat(seat);
        cue_tune(tune_select, tune_select_tempo);
        if (!human) continue;
        if (plays_final(seat)) {
            take_wager(seat, header);
            take_response(seat);
            clue_was_shown = true;
        } else {
            turn_away(seat, clue_was_shown);
        }
    }
    bool someone_played = false;
    for (int seat = 0; seat < 3; ++seat) {
        if (!plays_final(seat)) continue;
        someone_played = true;
        reveal(seat);
    }
    // Comes after the last reveal, and is skipped when no seat played.
    if (someone_played) {
        show_correct_question_at_podiums(final_category, final_row, 0);
        delay_units(correct_question_units);
    }
}
