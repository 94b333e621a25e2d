// Speech on the speaker's sample time line, for a sound file made on game
// time: each line's samples from the sample it starts at, mixed into the
// speaker's samples as they are rendered, silent where the sound is off.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace platform {

class SpeechTrack {
 public:
    // A line's samples from sample `first` on (at or after those given
    // before, which it does not cut).
    void add(uint64_t first, std::vector<int16_t> samples);
    // Every line stops at sample `at` (the host was interrupted).
    void cut(uint64_t at);
    // From sample `from` on the voice is heard (true) or not.
    void set_audible(uint64_t from, bool audible);
    // Adds the speech of samples first .. first + count - 1 into `out`,
    // clipped to 16 bits; the calls come in sample order.
    void mix(uint64_t first, int16_t* out, std::size_t count);

 private:
    struct Line {
        uint64_t first;                // the sample it starts at
        std::vector<int16_t> samples;  // its sound
    };
    bool audible_at(uint64_t sample);

    std::deque<Line> lines_;                           // lines not yet wholly mixed
    std::deque<std::pair<uint64_t, bool>> switches_;   // sound switch changes to come
    bool audible_ = true;                              // the switch before them
};

}  // namespace platform
