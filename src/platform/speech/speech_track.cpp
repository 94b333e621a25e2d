/*
 * Lays lines and sound switches along one count of samples; mix walks it forward, sums the lines
 * that cover each sample, then drops finished ones from the front. Both queues must stay in
 * ascending order, since mix stops looking at the first line yet to start.
 */
#include "platform/speech/speech_track.h"

#include <algorithm>

namespace platform {

void SpeechTrack::add(uint64_t first, std::vector<int16_t> samples) {
    if (!samples.empty()) lines_.push_back(Line{first, std::move(samples)});
}

void SpeechTrack::cut(uint64_t at) {
    // Lines that had not begun go, so that a line said after the cut, which
    // starts before them, keeps the track in the order mix relies on.
    while (!lines_.empty() && lines_.back().first >= at) lines_.pop_back();
    for (Line& line : lines_) {
        if (line.first + line.samples.size() > at) {
            // What is left starts before `at`, so the difference is positive: a line from 100 with
            // 50 samples, cut at 120, keeps 20.
            line.samples.resize(static_cast<std::size_t>(at - line.first));
        }
    }
}

void SpeechTrack::set_audible(uint64_t from, bool audible) {
    switches_.emplace_back(from, audible);
}

bool SpeechTrack::audible_at(uint64_t sample) {
    // A switch once reached is dropped for good, so the answer holds only for samples asked about
    // in ascending order.
    while (!switches_.empty() && switches_.front().first <= sample) {
        audible_ = switches_.front().second;
        switches_.pop_front();
    }
    return audible_;
}

void SpeechTrack::mix(uint64_t first, int16_t* out, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const uint64_t sample = first + i;
        const bool heard = audible_at(sample);
        int sum = out[i];
        for (const Line& line : lines_) {
            if (line.first > sample) break;
            if (heard && sample - line.first < line.samples.size())
                sum += line.samples[static_cast<std::size_t>(sample - line.first)];
        }
        out[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
    const uint64_t end = first + count;
    while (!lines_.empty() && lines_.front().first + lines_.front().samples.size() <= end)
        lines_.pop_front();
}

}  // namespace platform
