// Text events in the log: one event per drawing call (the outermost text
// operation logs, the ones it calls for each character stay quiet), and the
// one line format of library-font text.
#pragma once

#include "platform/platform.h"

class TextLogGuard {
 public:
    TextLogGuard() { ++depth_; }
    ~TextLogGuard() { --depth_; }
    TextLogGuard(const TextLogGuard&) = delete;
    TextLogGuard& operator=(const TextLogGuard&) = delete;
    // True for the outermost drawing call only.
    bool outermost() const { return depth_ == 1; }

 private:
    static inline int depth_ = 0;
};

// The event of text drawn onto the screen in library font `slot`, whole
// string or single character.
inline void log_library_text(int slot, int colour, int x, int y, const char* text) {
    platform::log_event("text", "lib%d %d %d %d %s", slot, colour, x, y, text);
}
