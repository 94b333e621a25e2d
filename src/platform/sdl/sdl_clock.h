// SDL's performance counter as game time, shared by the backend's clock and
// the audio callback, which must agree to the cycle.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/platform.h"

namespace platform {

// `ticks` of the performance counter in timer input cycles, rounded down,
// without overflowing however long the program runs.
inline GameTime counter_to_cycles(uint64_t ticks) {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    return ticks / frequency * pit_input_hz + ticks % frequency * pit_input_hz / frequency;
}

}  // namespace platform
