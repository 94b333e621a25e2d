// The question tables of one game and the decoder of question files.
//
// A question file is one stream of 4-bit codes, high nibble first, holding
// 136 strings each ended by the code of ']': 12 category names (first round
// 0..5, double round 0..5), the final category, 60 clues (first round by
// category and row, then the double round), the final clue, the 60 responses
// in the same order, the final response, and one string of 61 phrase letters
// "A".."R". The 15 most frequent symbols cost one nibble; code 15 is an
// escape to the next row of the code table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/board_shape.h"

inline constexpr int category_slots = category_count + 1;  // the board's and the final
inline constexpr int final_slot = 6;
inline constexpr std::size_t category_bytes = 50;  // 49 characters and a NUL
inline constexpr std::size_t clue_bytes = 120;
inline constexpr std::size_t response_bytes = 50;
inline constexpr int phrase_count = 18;
inline constexpr int question_string_count = 136;
inline constexpr int clue_count = 61;  // sixty board clues and the final
inline constexpr std::size_t question_file_max_bytes = 5000;
inline constexpr std::size_t unpack_area_bytes = 200;

struct QuestionRound {
    char category[category_slots][category_bytes];
    char clue[category_slots][row_count][clue_bytes];
    char response[category_slots][row_count][response_bytes];
    int16_t phrase[category_slots][row_count];
};

// [0] the first round (its slot 6 holds the final round), [1] the double round.
extern QuestionRound question_rounds[2];

inline constexpr int code_table_rows = 6;
// The symbols by row and code; code 15 of every row is the escape.
extern const char code_table[code_table_rows][16];
inline constexpr char string_end_symbol = ']';
inline constexpr int escape_code = 15;

// 0: the next string starts in the high nibble of its first byte; 1: in the
// low nibble.
extern int nibble_phase;

// Appends the symbol of `code` in `row` to `output` (returning row 0), or
// for the escape code returns row + 1.
int unpack_code(int code, int row, char* output);

// Decodes one string from `input` into `output` (unpack_area_bytes long)
// and returns how many whole bytes the caller advances its input by.
int unpack_string(const uint8_t* input, char* output);

// Decodes the compressed set at the start of the off-screen page into
// question_rounds.
void decode_question_set();

// The checked form of the decoder: decodes `size` bytes of `image` into
// `rounds` and returns 0, or -1 when the image is not a well-formed question
// file (fewer than 136 strings in the bytes given, more than five escapes in
// a row, a string over 199 characters, or a phrase letter outside "A".."R").
// `rounds` is only written when the image is well formed.
int decode_question_image(const uint8_t* image, std::size_t size, QuestionRound rounds[2]);

// Where string k of the file order (0..135) is kept, and how long it may be.
struct QuestionField {
    char* text;
    std::size_t capacity;  // including the NUL
};
QuestionField question_field(QuestionRound rounds[2], int string_index);
