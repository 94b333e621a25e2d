/*
 * Unpacks a question file's stream of 4-bit codes into the category, clue, response and phrase
 * tables. Strings are decoded one after another, and the nibble phase carries over between them
 * because a string may end in the middle of a byte. A whole set is built in a private copy and
 * reaches the caller's tables only once every string has passed its checks. The phase, the output
 * length and that copy are shared state, so two decodes must not overlap.
 */
#include "questions/question_data.h"

#include <algorithm>
#include <cstring>

QuestionRound question_rounds[2];

// Each literal has 15 symbols, and its NUL fills place 15, which is not looked up because that
// code is the escape.
const char code_table[code_table_rows][16] = {
    " EATISORNHL>DCM", "FUGP]WBY+*~KV,'", ".&-1Jea9}ZoX0Q2",
    "35867iu4htnsbdw", "clxy%/;gp:mzk!f", "?jqrv()$\"######",
};

int nibble_phase = 0;

namespace {

// Characters written so far into the string being unpacked.
std::size_t output_length = 0;

constexpr int max_escapes = code_table_rows - 1;
constexpr std::size_t max_string_chars = unpack_area_bytes - 1;

enum class Unpacked { ok, truncated, malformed };

// One string from at most `available` bytes; `consumed` gets the whole bytes
// to advance by. Never reads past `available` nor writes past the area.
Unpacked unpack_bounded(const uint8_t* input, std::size_t available, char* output,
                        std::size_t& consumed) {
    output_length = 0;
    int row = 0;
    for (std::size_t i = 0; i < available; ++i) {
        for (int half = nibble_phase; half < 2; ++half) {
            const int code = half == 0 ? input[i] >> 4 : input[i] & 0x0F;
            // Names the half to read next: 1 after a high half, 0 after a low one. The inner loop
            // starts from it, so later bytes begin at their high half.
            nibble_phase = 1 - half;
            if (code == escape_code) {
                // Row 5 is the last, so a sixth escape in a row would index past the table.
                if (row == max_escapes) return Unpacked::malformed;
                row = unpack_code(code, row, output);
                continue;
            }
            const char symbol = code_table[row][code];
            // The end symbol may still come after 199 characters: it takes the last byte of the
            // area and is then replaced by the NUL.
            if (symbol != string_end_symbol && output_length == max_string_chars) {
                output[output_length] = '\0';
                return Unpacked::malformed;
            }
            row = unpack_code(code, row, output);
            if (symbol == string_end_symbol) {
                output[--output_length] = '\0';
                // An end in the high half of byte 4 gives 4, so the next string rereads that byte
                // from its low half; an end in the low half gives 5.
                consumed = half == 0 ? i : i + 1;
                return Unpacked::ok;
            }
        }
    }
    output[output_length] = '\0';
    return Unpacked::truncated;
}

void store_cut(const char* text, QuestionField field) {
    // The rest of the field is zeros, the text cut to fit.
    const std::size_t length = std::min(std::strlen(text), field.capacity - 1);
    std::memset(field.text, 0, field.capacity);
    std::memcpy(field.text, text, length);
}

}  // namespace

int unpack_code(int code, int row, char* output) {
    if (code >= escape_code) return row + 1;
    output[output_length++] = code_table[row][code];
    return 0;
}

int unpack_string(const uint8_t* input, char* output) {
    std::size_t consumed = 0;
    // A well-formed string ends within its 200 characters' worth of bytes.
    unpack_bounded(input, unpack_area_bytes * 3, output, consumed);
    return static_cast<int>(consumed);
}

// Takes k from 0 to 134. For k = 50, n is 37: double round, category 7 / 5 = 1, row 2. Its
// response is 61 strings later, at k = 111.
QuestionField question_field(QuestionRound rounds[2], int k) {
    if (k < 13) {  // categories: 0..5, 6..11, then the final
        QuestionRound& r = k == 12 ? rounds[0] : rounds[k / 6];
        return {r.category[k == 12 ? final_slot : k % 6], category_bytes};
    }
    const bool is_clue = k < 13 + clue_count;
    const int n = is_clue ? k - 13 : k - 13 - clue_count;  // clue number 0..60
    QuestionRound& r = n == 60 ? rounds[0] : rounds[n / 30];
    const int category = n == 60 ? final_slot : (n % 30) / row_count;
    const int row = n == 60 ? 0 : n % row_count;
    if (is_clue) return {r.clue[category][row], clue_bytes};
    return {r.response[category][row], response_bytes};
}

int decode_question_image(const uint8_t* image, std::size_t size, QuestionRound rounds[2]) {
    static QuestionRound decoded[2];
    std::memset(decoded, 0, sizeof decoded);
    char area[unpack_area_bytes];
    std::size_t position = 0;
    // A decode that stopped early may have left the phase at 1.
    nibble_phase = 0;
    for (int k = 0; k < question_string_count; ++k) {
        std::size_t consumed = 0;
        if (unpack_bounded(image + position, size - position, area, consumed) != Unpacked::ok)
            return -1;
        position += consumed;
        // The last string has no field of its own; its letters are spread over the phrase tables
        // below.
        if (k < question_string_count - 1) {
            store_cut(area, question_field(decoded, k));
            continue;
        }
        if (std::strlen(area) < static_cast<std::size_t>(clue_count)) return -1;
        for (int n = 0; n < clue_count; ++n) {
            const int phrase = area[n] - 'A';
            if (phrase < 0 || phrase >= phrase_count) return -1;
            QuestionRound& r = n == 60 ? decoded[0] : decoded[n / 30];
            const int category = n == 60 ? final_slot : (n % 30) / row_count;
            r.phrase[category][n == 60 ? 0 : n % row_count] = static_cast<int16_t>(phrase);
        }
    }
    // The size is taken from decoded because rounds is only a pointer here.
    std::memcpy(rounds, decoded, sizeof decoded);
    return 0;
}
