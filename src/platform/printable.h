// Text from outside (a key-script line, a path) as a one-line message can
// show it: whatever it holds, the message stays one short, readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The characters a message shows of such a text, at most.
inline constexpr std::size_t printable_most = 60;

// `text` with every byte outside printable ASCII (a line end, a NUL, a byte
// of a binary file) written as \xHH and a backslash as \\, cut after `most`
// characters of that with "..." to say so.
std::string printable(std::string_view text, std::size_t most = printable_most);

}  // namespace platform
