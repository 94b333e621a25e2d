/*
 * Escapes one byte at a time and appends each result whole or not at all.
 */
#include "platform/printable.h"

#include <cstdio>

namespace platform {

std::string printable(std::string_view text, std::size_t most) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        char escaped[8];
        if (byte == '\\') {
            std::snprintf(escaped, sizeof escaped, "\\\\");
        } else if (byte < 0x20 || byte >= 0x7F) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        } else {
            escaped[0] = c;
            escaped[1] = '\0';
        }
        // An escape is never split: with most 5, "abc" and a line end give 3 + 4 > 5, so "abc...".
        // The dots come on top of most.
        if (shown.size() + std::char_traits<char>::length(escaped) > most) return shown + "...";
        shown += escaped;
    }
    return shown;
}

}  // namespace platform
