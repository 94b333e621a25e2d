// The speaker through an SDL audio device.
//
// The game thread queues speaker changes stamped with game time; the audio
// callback renders them a fixed delay behind the game clock, so each change
// is heard at its exact place in the sample stream. The renderer's time
// line follows the game clock, corrected smoothly for the audio device's
// own drift. With no audio device everything here does nothing.
//
// The device sleeps while the speaker is silent: after a few seconds of
// nothing but silence it is closed, so neither the program nor the sound
// server wakes hundreds of times a second at a still prompt, and a tone
// opens it again at once. With the host's voice on it never sleeps. Opening takes a few milliseconds, less than the
// render delay, so the tone still starts where it belongs; it starts and
// ends on silence, so there is no click.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/platform.h"
#include "platform/speaker_renderer.h"
#include "platform/speech/speech_queue.h"

namespace platform {

class SdlAudio {
 public:
    // Silence this long puts the device to sleep: long enough that the
    // rests of a tune never do, and that a sound server has settled the
    // stream (closing a PulseAudio stream in its first two seconds waits
    // for them to pass).
    static constexpr uint64_t sleep_after_silence_ms = 3000;

    explicit SdlAudio(uint64_t sleep_after_ms = sleep_after_silence_ms)
        : sleep_after_ms_(sleep_after_ms) {}
    // Opens the device (the audio subsystem is started here); false, and
    // silence, when there is none.
    bool open(uint64_t clock_origin);
    void close();
    ~SdlAudio() { close(); }

    // The host's voice, played beside the speaker as it comes (before open).
    void set_speech(SpeechQueue* speech) { speech_ = speech; }
    void change(GameTime when, uint16_t divisor, bool sounding);
    // Called while the game waits: puts the device to sleep once the
    // speaker has been silent long enough.
    void idle();
    // The device is open (not asleep, and there is one).
    bool awake() const { return device_ != 0; }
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

    bool open_device();
    bool wake_device();
    void sleep_device();
    static void callback(void* self, Uint8* stream, int bytes);
    void fill(int16_t* samples, std::size_t count);
    GameTime game_time_now() const;

    uint64_t sleep_after_ms_;       // the silence that puts the device to sleep
    SpeechQueue* speech_ = nullptr;  // the host's voice, or none
    bool available_ = false;        // there is a device to open
    SDL_AudioDeviceID device_ = 0;  // the open device, 0 for none or asleep
    // Shared with the callback, under the device's lock:
    std::vector<Change> queued_;  // changes waiting for the callback
    uint64_t last_sound_ = 0;     // performance counter at the last sound made
    bool paused_ = false;         // the game clock stands still
    uint64_t clock_origin_ = 0;   // performance counter at game time 0
    // The callback's own:
    SpeakerRenderer renderer_;  // the sound, on its own time line
    int64_t offset_ = 0;        // renderer time minus game time
    bool synced_ = false;       // offset_ has been measured
};

}  // namespace platform
