#include "play/wagers.h"

#include <cstring>

#include "game/keyboard.h"
#include "play/play_screens.h"
#include "play/responses.h"

namespace {

// Each character of the prompt line counts nine pixels; the twenty less
// stand for the narrower spaces of its fixed part.
constexpr int prompt_char_px = 9;
constexpr int prompt_field_back_px = 20;

}  // namespace

int32_t wager_amount(const char* text) {
    if (text[0] == '\0') return -1;
    int32_t amount = 0;
    for (const char* c = text; *c >= '0' && *c <= '9'; ++c) amount = amount * 10 + (*c - '0');
    return amount;
}

int wager_field_x(const char* prompt_line) {
    return prompt_char_px * static_cast<int>(std::strlen(prompt_line)) - prompt_field_back_px;
}

int32_t ask_wager(int x, int y, int32_t lowest, int32_t highest) {
    for (;;) {
        char digits[wager_limit];
        {
            const OfferedKeys offered(platform::KeyWait::number, "0123456789");
            input_field(digits, x, y, wager_limit, '0', '9', 0);
        }
        clear_to_right_edge(x, y);
        const int32_t amount = wager_amount(digits);
        if (amount >= lowest && amount <= highest) return amount;
    }
}
