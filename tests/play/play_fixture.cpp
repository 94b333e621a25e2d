/*
 * Runs a piece of the game in a headless session, from a fixed starting position, and then answers
 * questions about what the session logged. PlayTest::run replaces the session, resets the game's
 * globals, loads pictures and fonts, fills both question rounds with known texts, seats three
 * contestants and only then calls the test's body. run_on_board goes through run and adds the
 * board and a prompt first. The lookups read the log of the latest session, so they need a run
 * before them. The free functions at the end build key scripts and a simple font for exact
 * position checks.
 */
#include "play_fixture.h"

#include <cstdio>
#include <sstream>

#include "game/contestant_setup.h"
#include "game/game_state.h"
#include "game/keyboard.h"
#include "graphics/font_files.h"
#include "graphics/video.h"
#include "pictures/board.h"
#include "pictures/game_fonts.h"
#include "pictures/offscreen_page.h"
#include "pictures/picture_store.h"
#include "pictures/podiums.h"
#include "play/clue_screen.h"
#include "questions/question_data.h"
#include "sound/speaker_driver.h"

namespace {

// The pictures of the seats: a man, a woman, a man.
constexpr int seat_genders[3] = {0, 1, 0};
constexpr int seat_characters[3] = {0, 1, 2};

// These settings are globals that outlive a test. Sound is put back on because a test may switch
// it off with F9.
void reset_play_state() {
    reset_sound_driver();
    reset_keyboard_state();
    reset_font_slots();
    reset_video_state();
    sound_on = 1;
    mono_display = 0;
}

void fill_round(QuestionRound& round, int number) {
    // Starts from an empty round so that slots not filled below, the final one among them, hold
    // nothing from an earlier test.
    round = QuestionRound{};
    for (int c = 0; c < category_count; ++c) {
        // The part before "~" is one label and the part after it another, with ">" as a line
        // break. The clue screen's header for the first category is therefore "TOPIC 1".
        std::snprintf(round.category[c], category_bytes, "ROUND %d>TOPIC %d~TOPIC %d", number,
                      c + 1, c + 1);
        for (int r = 0; r < row_count; ++r) {
            std::snprintf(round.clue[c][r], clue_bytes, "CLUE OF TOPIC %d>FOR ROW %d", c + 1,
                          r + 1);
            // Response and phrase depend on the row alone, so a test knows them whatever category
            // it picks.
            std::snprintf(round.response[c][r], response_bytes, "%s", test_board::response[r]);
            round.phrase[c][r] = static_cast<int16_t>(test_board::phrase[r]);
        }
    }
}

void fill_questions() {
    fill_round(question_rounds[0], 1);
    fill_round(question_rounds[1], 2);
    // The final question lives in the first round only and is written after fill_round, which
    // would wipe it. Its small letters let tests see the header turned into capitals.
    QuestionRound& first = question_rounds[0];
    std::snprintf(first.category[final_slot], category_bytes, "FINAL>LABEL~capital>cities");
    std::snprintf(first.clue[final_slot][0], clue_bytes, "THE CAPITAL>OF NORWAY");
    std::snprintf(first.response[final_slot][0], response_bytes, "%s", test_board::final_response);
    first.phrase[final_slot][0] = 0;
}

// The set-up's end: names, pictures, podium plates and scores.
void seat_contestants(int players) {
    draw_podium_row();
    show_page(1);
    for (int s = 0; s < 3; ++s) {
        Contestant& seat = contestants[s];
        std::snprintf(seat.name, sizeof seat.name, "%s", seat_names[s]);
        seat.gender = static_cast<int16_t>(seat_genders[s]);
        seat.character = static_cast<int16_t>(seat_characters[s]);
        // Humans take the first seats: with one player seats 1 and 2 are computer-played, with
        // three none is.
        seat.computer_played = static_cast<int16_t>(s >= players);
        draw_seat_picture(s);
        draw_podium_name(s);
    }
    show_scores(-1);
    load_character_frames();
}

}  // namespace

// The session ends before the globals are reset, and the reset leaves a known state for tests that
// do not use this fixture.
PlayTest::~PlayTest() {
    session.reset();
    reset_play_state();
}

int PlayTest::run(const std::string& script, int players, const std::function<void()>& body) {
    // Ends the old session before the new one is built; the assignment below alone would have both
    // alive for a moment.
    session.reset();
    zv_test::SessionOptions options;
    options.script = script;
    options.game_directory = ZOLTRIVA_GAME_DIR;
    session = std::make_unique<zv_test::HeadlessSession>(options);
    reset_play_state();
    // The set-up runs inside the session too, so its drawing is in the log along with the body's,
    // and a lookup can match either.
    return session->ends_with([&] {
        graphics_init();
        set_video_mode(4, 0, 16);
        load_common_pictures();
        load_game_fonts();
        load_first_round_pictures();
        // The player count, questions and seats follow the reset, so the test's own values are the
        // ones in force when the body starts.
        reset_game();
        player_count = players;
        fill_questions();
        seat_contestants(players);
        sound_install();
        body();
    });
}

int PlayTest::run_on_board(const std::string& script, int players,
                           const std::function<void()>& body) {
    return run(script, players, [&] {
        draw_board(question_rounds[current_round].category);
        clear_page();
        char prompt[40];
        std::snprintf(prompt, sizeof prompt, "%s CHOOSE A CATEGORY",
                      contestants[current_contestant].name);
        draw_string(0, prompt, 3, 1, 163);
        show_text_lines(163, 1, 10, 0);
        body();
    });
}

std::vector<std::string> PlayTest::texts() const {
    // Drops the leading "text " (5 characters), leaving font, colour, x, baseline and the text
    // itself.
    std::vector<std::string> found;
    for (const std::string& line : session->lines("text")) found.push_back(line.substr(5));
    return found;
}

bool PlayTest::drew(const std::string& event) const {
    for (const std::string& text : texts()) {
        if (text == event) return true;
    }
    return false;
}

// Compares only the end of each event, so font and position do not matter and a longer text with
// the same ending also counts. The size check keeps the unsigned subtraction from wrapping round.
bool PlayTest::drew_text(const std::string& text) const {
    for (const std::string& event : texts()) {
        if (event.size() >= text.size() &&
            event.compare(event.size() - text.size(), text.size(), text) == 0) {
            return true;
        }
    }
    return false;
}

int PlayTest::tunes(const std::string& tune) const {
    int n = 0;
    for (const std::string& line : session->lines("tune")) {
        // The blank after the name is part of the match, so counting "wrong" does not pick up
        // "wrong_sweep". The 6 is "tune " plus that blank.
        n += line.compare(0, 6 + tune.size(), "tune " + tune + " ") == 0;
    }
    return n;
}

// Returns the line's position counted from 0, or -1 when there is none. The search includes line
// `from` itself, so passing an earlier result can find that same line again.
int PlayTest::log_line(const std::string& fragment, int from) const {
    std::istringstream stream(session->log());
    std::string line;
    for (int n = 0; std::getline(stream, line); ++n) {
        if (n >= from && line.find(fragment) != std::string::npos) return n;
    }
    return -1;
}

double PlayTest::event_seconds(const std::string& event) const {
    std::istringstream stream(session->log());
    for (std::string line; std::getline(stream, line);) {
        const std::size_t space = line.find(' ');
        // A log line is the time in seconds, a blank, then the event. Only the start of the event
        // has to match, and the first such line gives the time.
        if (space != std::string::npos && line.compare(space + 1, event.size(), event) == 0)
            return std::stod(line.substr(0, space));
    }
    return -1;
}

void load_marker_font(int slot, int advance) {
    FontSlot& font = font_slots[static_cast<std::size_t>(slot)];
    // Assigning an empty slot also frees the glyphs it held before.
    font = FontSlot{};
    font.glyph_count = 96;
    font.proportional = 1;
    font.cell_width = static_cast<int8_t>(advance);
    font.height = 1;
    font.row_bytes = 1;
    font.glyph_bytes = 1;
    // The gap of 1 makes up the rest of the advance: for 6, a width of 5 plus 1. Text width is
    // then simply characters x advance.
    font.widths.fill(static_cast<int8_t>(advance - 1));
    font.char_gap = 1;
    font.glyphs = std::make_unique<uint8_t[]>(96);
    // Each glyph is one byte with only its leftmost pixel set, so a character's ink marks exactly
    // where it starts.
    for (int g = 0; g < 96; ++g) font.glyphs[g] = 0x80;
    font.glyph_memory_bytes = 96;
}

std::string key_lines(const std::string& keys) {
    std::string script;
    // A blank has to be sent by its key name, since the script separates its words with blanks.
    for (char ch : keys) script += ch == ' ' ? "key SPACE\n" : std::string("key ") + ch + "\n";
    return script;
}

std::string respond(const std::string& phrase_key, const std::string& typed) {
    std::string script = "key " + phrase_key + "\n";
    // With nothing typed the line is left out, so only the phrase key and Enter are sent.
    if (!typed.empty()) script += "type " + typed + "\n";
    return script + "key ENTER\n";
}
