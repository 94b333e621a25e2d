// Noticing changes of the screen.
#include "platform/screen_watch.h"

#include <cstring>

namespace platform {

bool ScreenWatch::changed() {
    bool changed = shown_memory_.empty();
    // Makes room for the copy below; these zeros are never compared, as changed is already true.
    if (changed) shown_memory_.assign(cga_memory_bytes, 0);
    changed = changed || std::memcmp(shown_memory_.data(), cga_memory(), cga_memory_bytes) != 0;
    // All four colours are noted even after a change is found, or the next call would report them
    // again.
    for (int value = 0; value < 4; ++value) {
        const uint32_t colour = palette_rgb(value);
        changed = changed || colour != shown_colours_[value];
        shown_colours_[value] = colour;
    }
    if (changed) std::memcpy(shown_memory_.data(), cga_memory(), cga_memory_bytes);
    return changed;
}

}  // namespace platform
