/*
 * Passes samples between threads in the order they came, each method holding the one lock while it
 * touches them.
 */
#include "platform/speech/speech_queue.h"

#include <algorithm>

namespace platform {

void SpeechQueue::push(const int16_t* samples, std::size_t count) {
    const std::lock_guard<std::mutex> guard(lock_);
    samples_.insert(samples_.end(), samples, samples + count);
}

void SpeechQueue::clear() {
    const std::lock_guard<std::mutex> guard(lock_);
    samples_.clear();
}

void SpeechQueue::mix(int16_t* out, std::size_t count) {
    const std::lock_guard<std::mutex> guard(lock_);
    // With fewer queued than asked for, the rest of `out` stays as it was.
    const std::size_t n = std::min(count, samples_.size());
    if (audible_) {
        for (std::size_t i = 0; i < n; ++i) {
            // The sum is an int, so 30000 + 10000 is clipped to 32767 and does not wrap.
            out[i] = static_cast<int16_t>(std::clamp(out[i] + samples_[i], -32768, 32767));
        }
    }
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(n));
}

bool SpeechQueue::waiting() const {
    const std::lock_guard<std::mutex> guard(lock_);
    return !samples_.empty();
}

}  // namespace platform
