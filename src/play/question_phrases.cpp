// The question phrases, the phrase menu keys, and the correct question as
// it is shown after a clue.
#include <cstdio>

#include "game/game_state.h"
#include "game/keyboard.h"
#include "pictures/game_fonts.h"
#include "play/play_screens.h"
#include "play/play_sounds.h"
#include "play/responses.h"
#include "play/text_helpers.h"
#include "sound/tunes.h"
#include "platform/platform.h"

// The position is the phrase number used by the question data and by phrase_groups, so moving an
// entry changes both the phrase shown and the key that accepts it.
const char* const question_phrases[phrase_count] = {"WHAT IS ",
                                                    "WHAT IS A ",
                                                    "WHAT IS AN ",
                                                    "WHAT IS THE ",
                                                    "WHAT ARE ",
                                                    "WHAT ARE THE ",
                                                    "WHAT WAS ",
                                                    "WHAT WAS THE ",
                                                    "",
                                                    "",
                                                    "WHO IS ",
                                                    "WHO IS THE ",
                                                    "WHO WAS ",
                                                    "WHO WAS THE ",
                                                    "WHO ARE ",
                                                    "WHO ARE THE ",
                                                    "WHO WERE ",
                                                    "WHO WERE THE "};

// The count matters: unused places in `phrases` are zero, and zero is a real phrase number. Key 3
// skips from 11 to 14 because the WHO WAS phrases stand between. The empty phrases 8 and 9 are
// reached with key 2.
const PhraseGroup phrase_groups[phrase_group_count] = {{'1', {0, 1, 2, 3, 4, 5}, 6},
                                                       {'2', {6, 7, 8, 9}, 4},
                                                       {'3', {10, 11, 14, 15}, 4},
                                                       {'4', {12, 13, 16, 17}, 4}};

namespace {

// The baselines of the correct question's phrase and response, and of the
// heading its callers draw above them.
constexpr int phrase_line_y = 186;
constexpr int response_line_y = 196;
// Three lines ten pixels apart, 176, 186 and 196, match the three that show_correct_question
// copies to the screen.
constexpr int heading_y = 176;
// The response line: the first form of a 49-character response and "?".
constexpr std::size_t response_line_bytes = response_bytes + 1;

}  // namespace

const PhraseGroup* phrase_group(int key) {
    for (const PhraseGroup& group : phrase_groups) {
        if (group.key == key) return &group;
    }
    return nullptr;
}

bool phrase_key_accepts(int key, int phrase) {
    const PhraseGroup* group = phrase_group(key);
    if (group == nullptr) return false;
    for (int k = 0; k < group->count; ++k) {
        if (group->phrases[k] == phrase) return true;
    }
    return false;
}

const char* question_phrase(int phrase) {
    return phrase >= 0 && phrase < phrase_count ? question_phrases[phrase] : "";
}

int clue_phrase(int category, int row) {
    return question_rounds[current_round].phrase[category][row];
}

// The key picks only a group; the phrase returned is the clue's own. For a clue with phrase 14,
// key 3 returns 14 and keys 1, 2 and 4 return -1. F9 also gives -1, so the caller simply keeps
// asking.
int choose_phrase(int category, int row) {
    const int key = get_key();
    if (key == key_f9) {
        flip_sound();
        return -1;
    }
    const int phrase = clue_phrase(category, row);
    if (phrase_key_accepts(key, phrase)) {
        cue_tune(tune_select, tune_select_tempo);
        return phrase;
    }
    cue_tune(tune_error, tune_error_tempo);
    return -1;
}

// A leading space marks a strict form for response_matches and is no part of the shown text.
ShownResponse::ShownResponse(const char* stored) : at_(stored) {
    if (*at_ == ' ') ++at_;
}

int ShownResponse::next() {
    if (*at_ == '~' || *at_ == '\0') return 0;
    if (*at_ == '+') ++at_;
    if (*at_ == '"') ++at_;
    // The text may end right after a skipped mark; stopping here keeps at_ on the closing zero, so
    // later calls give 0 again.
    if (*at_ == '\0') return 0;
    return key_upper(static_cast<unsigned char>(*at_++));
}

void correct_response_line(const char* stored, char* line, std::size_t capacity) {
    std::size_t n = 0;
    ShownResponse shown(stored);
    // Two bytes are kept for "?" and the closing zero: a capacity of 10 takes eight characters.
    // The capacity must be at least 2, and an empty response gives just "?".
    for (int ch = shown.next(); ch != 0 && n + 2 < capacity; ch = shown.next()) {
        line[n++] = static_cast<char>(ch);
    }
    line[n++] = '?';
    line[n] = '\0';
}

void show_correct_question(int category, int row) {
    draw_centred_line(question_phrase(clue_phrase(category, row)), phrase_line_y, play_ink);
    char line[response_line_bytes];
    correct_response_line(question_rounds[current_round].response[category][row], line,
                          sizeof line);
    draw_centred_line(line, response_line_y, play_ink);
    // This copies the heading's line too, so a caller must draw its heading in the page
    // beforehand.
    show_lines(heading_y, 3);
    // No space is needed between the two parts, since each phrase that isn't empty ends with one.
    platform::say("%s%s", question_phrase(clue_phrase(category, row)), line);
}
