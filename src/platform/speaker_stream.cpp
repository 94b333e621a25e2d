// The speaker rendered a fixed delay behind the game clock.
#include "platform/speaker_stream.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// How far behind the game clock sound is rendered, so that every change a
// tick makes is queued before its samples are: 15 ms, which with the
// device's buffering keeps the sound within about 30 ms of the game.
constexpr int64_t render_delay_cycles = pit_input_hz * 15 / 1000;
// A gap this large between the renderer's time line and the game clock is
// closed at once (a stall); smaller ones are closed a sixteenth a fill.
constexpr int64_t resync_cycles = pit_input_hz * 50 / 1000;
constexpr int64_t drift_share = 16;

}  // namespace

void SpeakerStream::change(GameTime when, uint16_t divisor, bool sounding) {
    queued_.push_back(Change{when, divisor, sounding});
}

void SpeakerStream::set_paused(bool paused) {
    paused_ = paused;
    synced_ = false;
}

void SpeakerStream::fill(int16_t* samples, std::size_t count, GameTime game_now) {
    if (paused_) {
        std::fill(samples, samples + count, int16_t{0});
        return;
    }
    // The first sample of this buffer stands for the game time a fixed
    // delay ago.
    const auto wanted = static_cast<int64_t>(renderer_.time_rendered()) -
                        (static_cast<int64_t>(game_now) - render_delay_cycles);
    const int64_t error = wanted - offset_;
    if (!synced_ || std::llabs(error) > resync_cycles) {
        offset_ = wanted;
        synced_ = true;
    } else {
        offset_ += error / drift_share;
    }
    for (const Change& change : queued_) {
        const int64_t at = static_cast<int64_t>(change.when) + offset_;
        renderer_.change(static_cast<GameTime>(std::max<int64_t>(at, 0)), change.divisor,
                         change.sounding);
    }
    queued_.clear();
    renderer_.render(samples, count);
}

}  // namespace platform
