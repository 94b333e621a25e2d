// libFuzzer target: any bytes given to the question decoder are either
// decoded into the tables or refused, never read or written out of bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "questions/question_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuestionRound rounds[2];
    if (size > question_file_max_bytes) size = question_file_max_bytes;
    if (decode_question_image(data, size, rounds) == 0) {
        for (const auto& round : rounds) {
            for (const auto& name : round.category) {
                if (std::strlen(name) >= category_bytes) __builtin_trap();
            }
        }
    }
    return 0;
}
