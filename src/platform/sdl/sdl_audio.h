// The speaker through an SDL audio device.
//
// The game thread queues speaker changes stamped with game time; the audio
// callback renders them a fixed delay behind the game clock (a
// SpeakerStream). With no audio device everything here does nothing.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/platform.h"
#include "platform/speaker_stream.h"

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
    static void callback(void* self, Uint8* stream, int bytes);
    GameTime game_time_now() const;

    SDL_AudioDeviceID device_ = 0;  // the open device, 0 for none
    // Shared with the callback, under the device's lock:
    uint64_t clock_origin_ = 0;  // performance counter at game time 0
    SpeakerStream stream_;       // the sound and the changes it waits for
};

}  // namespace platform
