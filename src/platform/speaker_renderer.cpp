// The speaker's square wave, band-limited, at 48 kHz.
#include "platform/speaker_renderer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Peak level of the tone as a fraction of full scale: -12 dBFS.
constexpr double tone_amplitude = 0.25;
// Divisors below this give tones above 20 kHz: the speaker stays quiet.
constexpr uint32_t min_audible_divisor = 60;
// The DC blocker's pole: a high-pass corner near 10 Hz at 48 kHz.
constexpr double dc_pole = 0.9987;
// A sample of level 1.0.
constexpr double int16_full_scale = 32767.0;

uint32_t full_divisor(uint16_t divisor) {
    return divisor == 0 ? 65536u : divisor;
}

// Below this the DC blocker's output rounds to zero: the speaker is at rest.
constexpr double settled_level = 1e-7;

int16_t to_sample(double value) {
    const double scaled = std::clamp(value * int16_full_scale, -int16_full_scale, int16_full_scale);
    return static_cast<int16_t>(scaled >= 0 ? scaled + 0.5 : scaled - 0.5);
}

}  // namespace

void SpeakerRenderer::change(GameTime when, uint16_t divisor, bool sounding) {
    if (!changes_.empty() && when < changes_.back().when) when = changes_.back().when;
    changes_.push_back(Change{when, full_divisor(divisor), sounding});
}

void SpeakerRenderer::render(int16_t* out, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const std::size_t quiet = quiet_samples(count - done);
        if (quiet > 0) {
            std::fill(out + done, out + done + quiet, int16_t{0});
            next_sample_ += quiet;
            done += quiet;
            continue;
        }
        out[done++] = to_sample(next_sample());
    }
}

// How many of the next `wanted` samples are silence for certain: the wave
// is not running, the filter has settled and no change falls among them.
std::size_t SpeakerRenderer::quiet_samples(std::size_t wanted) {
    if (running_ || level_ != 0.0 || held_ != 0.0 || corrections_ != 0.0 || dc_input_ != 0.0 ||
        std::abs(dc_output_) > settled_level) {
        return 0;
    }
    dc_output_ = 0.0;
    if (changes_.empty()) return wanted;
    // A change shapes the sample before the one it falls in.
    const uint64_t reached = samples_before(changes_.front().when);
    const uint64_t free = reached > next_sample_ + 1 ? reached - next_sample_ - 1 : 0;
    return static_cast<std::size_t>(std::min<uint64_t>(free, wanted));
}

uint64_t SpeakerRenderer::samples_before(GameTime when) {
    // The first sample at or after `when`: ceil(when x 48000 / pit_input_hz).
    return (when * sample_rate_hz + pit_input_hz - 1) / pit_input_hz;
}

GameTime SpeakerRenderer::time_rendered() const {
    return next_sample_ * pit_input_hz / sample_rate_hz;
}

double SpeakerRenderer::next_sample() {
    // The sample after the one going out now: edges up to its time still
    // shape the one going out.
    apply_edges_until((next_sample_ + 1) * pit_input_hz);
    const double out = held_;
    held_ = level_ + corrections_;
    corrections_ = 0.0;
    ++next_sample_;
    const double filtered = out - dc_input_ + dc_pole * dc_output_;
    dc_input_ = out;
    dc_output_ = filtered;
    return filtered;
}

// `limit` is the time of the next sample, as cycles x 48000.
void SpeakerRenderer::apply_edges_until(uint64_t limit) {
    for (;;) {
        const bool change_due =
            !changes_.empty() && changes_.front().when * sample_rate_hz <= limit;
        const bool toggle_due = running_ && next_toggle_ * sample_rate_hz <= limit;
        if (!change_due && !toggle_due) return;
        if (toggle_due && (!change_due || next_toggle_ <= changes_.front().when)) {
            toggle();
        } else {
            apply_change(changes_.front());
            changes_.pop_front();
        }
    }
}

void SpeakerRenderer::apply_change(const Change& change) {
    const bool was_running = running_;
    sounding_ = change.sounding;
    next_divisor_ = change.divisor;
    if (!sounding_) {
        running_ = false;
        if (was_running) step_to(0.0, change.when);
        return;
    }
    if (was_running || next_divisor_ < min_audible_divisor) return;
    // The gate opens (or a tone becomes audible): a fresh wave, high first.
    running_ = true;
    divisor_ = next_divisor_;
    high_ = true;
    step_to(tone_amplitude, change.when);
    next_toggle_ = change.when + half_wave_cycles();
}

void SpeakerRenderer::toggle() {
    const GameTime when = next_toggle_;
    divisor_ = next_divisor_;
    if (divisor_ < min_audible_divisor) {
        running_ = false;
        step_to(0.0, when);
        return;
    }
    high_ = !high_;
    step_to(high_ ? tone_amplitude : -tone_amplitude, when);
    next_toggle_ = when + half_wave_cycles();
}

uint32_t SpeakerRenderer::half_wave_cycles() const {
    return high_ ? (divisor_ + 1) / 2 : divisor_ / 2;
}

// A band-limited step to `level` at `when`: the two samples around the edge
// share it by a second-order polynomial of the edge's exact position.
void SpeakerRenderer::step_to(double level, GameTime when) {
    const double height = level - level_;
    level_ = level;
    const uint64_t out_time = next_sample_ * pit_input_hz;  // the sample going out, x 48000
    const uint64_t edge_time = when * sample_rate_hz;
    const double after =
        edge_time <= out_time ? 1.0 : static_cast<double>(edge_time - out_time) / pit_input_hz;
    held_ += height * (1.0 - after) * (1.0 - after) / 2.0;
    corrections_ -= height * after * after / 2.0;
}

}  // namespace platform
