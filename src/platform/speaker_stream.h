// The speaker's sound for a live audio device, which asks for samples at
// its own pace: changes stamped with game time are rendered a fixed delay
// behind the game clock, so each is heard at its exact place in the sample
// stream. The renderer's time line follows the game clock, corrected
// smoothly for the device's own drift. The SDL window's audio callback and
// the browser's audio node both draw on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/speaker_renderer.h"

namespace platform {

class SpeakerStream {
 public:
    // A change of the speaker at game time `when`, kept until the next fill.
    void change(GameTime when, uint16_t divisor, bool sounding);
    // Silence while the game clock stands still; the time line is measured
    // afresh when it runs again.
    void set_paused(bool paused);
    // The next `count` samples, the game clock reading `game_now`.
    void fill(int16_t* samples, std::size_t count, GameTime game_now);

 private:
    // A change not yet taken by a fill.
    struct Change {
        GameTime when;
        uint16_t divisor;
        bool sounding;
    };

    std::vector<Change> queued_;  // changes waiting for the next fill
    bool paused_ = false;         // the game clock stands still
    SpeakerRenderer renderer_;    // the sound, on its own time line
    int64_t offset_ = 0;          // renderer time minus game time
    bool synced_ = false;         // offset_ has been measured
};

}  // namespace platform
