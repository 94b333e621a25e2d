// Speech for a sound device: samples queued by the thread that synthesises
// them and taken by the device's callback, which adds them to the
// speaker's sound as soon as they come.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace platform {

class SpeechQueue {
 public:
    void push(const int16_t* samples, std::size_t count);
    void clear();
    // The callback: adds up to `count` queued samples into `out`, clipped;
    // while the voice is not heard they are taken all the same (the host
    // reads on, silently), so the reading time stays the same.
    void mix(int16_t* out, std::size_t count);
    // Samples wait to be heard.
    bool waiting() const;
    void set_audible(bool audible) { audible_ = audible; }

 private:
    mutable std::mutex lock_;
    std::deque<int16_t> samples_;  // under lock_
    std::atomic<bool> audible_{true};
};

}  // namespace platform
