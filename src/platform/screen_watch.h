// Whether the screen needs drawing again: screen memory or the colours in
// force changed since it was last drawn. The SDL window and the browser's
// canvas both draw only then.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform {

class ScreenWatch {
 public:
    // True when screen memory or the colours differ from what the last call
    // saw (and always on the first call); notes what they are now.
    bool changed();

 private:
    std::vector<uint8_t> shown_memory_;  // the screen memory last drawn
    uint32_t shown_colours_[4] = {};     // and the colours it was drawn in
};

}  // namespace platform
