// The speaker through an SDL audio device.
//
// The game thread queues speaker changes stamped with game time; the audio
// callback renders them a fixed delay behind the game clock, so each change
// is heard at its exact place in the sample stream. The renderer's time
// line follows the game clock, corrected smoothly for the audio device's
// own drift. With no audio device everything here does nothing.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/speaker_renderer.h"

namespace platform {

class SdlAudio {
 public:
    // Opens the device (the audio subsystem is started here); false, and
    // silence, when there is none.
    bool open(uint64_t clock_origin);
    void close();
    ~SdlAudio() { close(); }

    void change(GameTime when, uint16_t divisor, bool sounding);
    // Silence while the game clock stands still; `clock_origin` is the
    // performance counter value at which game time 0 now falls.
    void set_paused(bool paused, uint64_t clock_origin);

 private:
    // A change not yet taken by the callback.
    struct Change {
        GameTime when;
        uint16_t divisor;
        bool sounding;
    };

    static void callback(void* self, Uint8* stream, int bytes);
    void fill(int16_t* samples, std::size_t count);
    GameTime game_time_now() const;

    SDL_AudioDeviceID device_ = 0;  // the open device, 0 for none
    // Shared with the callback, under the device's lock:
    std::vector<Change> queued_;  // changes waiting for the callback
    bool paused_ = false;         // the game clock stands still
    uint64_t clock_origin_ = 0;   // performance counter at game time 0
    // The callback's own:
    SpeakerRenderer renderer_;  // the sound, on its own time line
    int64_t offset_ = 0;        // renderer time minus game time
    bool synced_ = false;       // offset_ has been measured
};

}  // namespace platform
