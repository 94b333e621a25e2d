// What the tests of play share: a headless session over the built game's
// pictures and fonts, three seated contestants, a board of made-up clues
// whose responses and phrases the tests know, the tune player installed,
// and readers of the event log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/headless_session.h"

// The made-up board: clue texts, stored responses and phrase numbers.
namespace test_board {
// Row r of every category stores response[r] with phrase phrase[r].
inline constexpr const char* response[5] = {"PARIS", "THE BEATLES", " 1000",
                                            "GEORGE WASHINGTON~WASHINGTON", "+\"ROME\" city"};
inline constexpr int phrase[5] = {0, 15, 0, 12, 3};
// What a contestant types after the phrase key to be right, per row, and
// the key of that phrase's group.
inline constexpr const char* right_typing[5] = {"paris", "the beatles", "1,000", "washington",
                                                "rome"};
inline constexpr const char* phrase_key[5] = {"1", "3", "1", "4", "1"};
inline constexpr const char* final_response = "OSLO";
}  // namespace test_board

// The seats' names, seat 0 first.
inline constexpr const char* seat_names[3] = {"ARTHUR", "EDNA", "CYRIL"};

class PlayTest : public ::testing::Test {
 protected:
    ~PlayTest() override;

    // Starts a session with `script`, sets the game up for `players`
    // players (the other seats computer-played) and runs `body`; returns the
    // exit status if the program ended (-1 when the body returned).
    int run(const std::string& script, int players, const std::function<void()>& body);
    // The same with the board drawn and the first chooser's prompt shown, as
    // the game enters a turn.
    int run_on_board(const std::string& script, int players, const std::function<void()>& body);

    // The text events of the log, without the "text " word.
    std::vector<std::string> texts() const;
    // True when some text event is exactly `event` ("game0 3 1 164 ...").
    bool drew(const std::string& event) const;
    // True when some text event ends with `text`.
    bool drew_text(const std::string& text) const;
    // The number of tune events naming `tune` ("select", "wrong_sweep").
    int tunes(const std::string& tune) const;
    // The index of the first log line that contains `fragment` at or after
    // line `from`, or -1.
    int log_line(const std::string& fragment, int from = 0) const;
    // The game time, in seconds, of the first log line whose event starts
    // with `event`, or -1.
    double event_seconds(const std::string& event) const;

    std::unique_ptr<zv_test::HeadlessSession> session;
};

// Library font `slot` with a glyph for characters 32 to 127 that is one ink
// pixel at the text position, each character advancing `advance` pixels.
void load_marker_font(int slot, int advance);

// "key K" lines for each character of `keys` (SPACE for a space).
std::string key_lines(const std::string& keys);
// A response: the phrase key, the typed text, Enter.
std::string respond(const std::string& phrase_key, const std::string& typed);
