// Responses in question form: the question phrases a clue may take and the
// menu keys of their groups, the timed response entry, the one-line field
// of wagers and names, the judging (response_judging.h) and the display of
// the correct question.
#pragma once

#include <cstddef>

#include "play/response_judging.h"
#include "questions/question_data.h"

// ---- Question phrases ----------------------------------------------------------

// Indexed by a clue's phrase number; each ends with a space (8 and 9 are
// empty).
extern const char* const question_phrases[phrase_count];

// A phrase menu key and the phrase numbers it stands for.
struct PhraseGroup {
    int key;
    int phrases[6];
    int count;
};
// The menu keys "1" to "4", one group each.
inline constexpr int phrase_group_count = 4;
extern const PhraseGroup phrase_groups[phrase_group_count];

// The group of menu key `key`, or null for a key that is none of "1" to "4".
const PhraseGroup* phrase_group(int key);
// True when menu key `key` ("1" to "4") has phrase number `phrase`.
bool phrase_key_accepts(int key, int phrase);
// The phrase of a phrase number; "" for a number that has none.
const char* question_phrase(int phrase);
// The phrase number of the clue at category and row (category 6, row 0 the
// final clue) in the current round.
int clue_phrase(int category, int row);
// Reads one key: the clue's phrase number when the key's group holds it
// (with tune_select), else -1 (with tune_error; F9 flips sound silently).
int choose_phrase(int category, int row);

// ---- Typed entries ----------------------------------------------------------------

// Every caller's place and limit of a response: 34 characters at most.
inline constexpr int response_x = 1;
inline constexpr int response_y = 164;
inline constexpr int response_limit = 35;
inline constexpr std::size_t response_buffer_bytes = 35;

// The phrase key, then the response typed at (x, y) under the response
// clock. Returns the seconds left at Enter, or -1 when the clock ran out;
// either way `buffer` holds what was typed (capitals, NUL-ended).
int input_response(char* buffer, int x, int y, int limit, int seconds, int category, int row);
// A line typed at (x, y) without a clock, at most limit - 1 characters and
// only key codes from lowest to highest when either is not 0; F9 also
// mutes or unmutes the tune in progress when `mute` is set. On return
// `buffer` holds the tidied text; the cursor stays on the screen.
void input_field(char* buffer, int x, int y, int limit, int lowest, int highest, int mute);
// Runs of spaces become one, then one leading and one trailing space go.
void tidy_field(char* text);

// ---- The correct question ------------------------------------------------------------

// The first form of a stored response as it is shown: capitals, without
// "+" and double quotes, ended by "?".
void correct_response_line(const char* stored, char* line, std::size_t capacity);
// The clue's phrase centred at baseline 186 and its response line at 196,
// in the off-screen page, then the screen's lines 168 to 197 from it.
void show_correct_question(int category, int row);

// Steps through a stored response as it is shown or typed out: skips one
// leading space; each call gives the next character in capitals, or 0 at
// the end of the first form.
class ShownResponse {
 public:
    explicit ShownResponse(const char* stored);
    int next();
    // The stored character after the one `next` gave last.
    char following() const { return *at_; }

 private:
    const char* at_;
};
