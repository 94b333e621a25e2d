// The PC speaker as sound: a stream of time-stamped changes (tone divisor,
// sounding or not) turned into 48 kHz mono samples. Both backends use it,
// the headless one on game time for its WAV file, the SDL one in its audio
// callback.
//
// Channel 2 is modelled as the timer chip runs it in square-wave mode: the
// output stays high for (N + 1) / 2 input cycles and low for N / 2 (N the
// divisor), a new divisor is taken at the end of the half-wave in progress
// (so a note change never clicks), and the gate starts a fresh wave, high.
// Every edge is band-limited (a two-sample polynomial step) at its exact
// position between samples, and a DC blocker keeps the speaker at rest
// centred, so tones sound clean at about -12 dBFS.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

#include "platform/platform.h"

namespace platform {

class SpeakerRenderer {
 public:
    static constexpr uint32_t sample_rate_hz = 48000;

    // A change at `when`, in timer cycles on the renderer's time line, where
    // sample n falls at n x pit_input_hz / 48000 cycles. Changes must come in
    // time order; one earlier than the samples already rendered takes effect
    // at the next sample.
    void change(GameTime when, uint16_t divisor, bool sounding);
    // Renders the next `count` samples.
    void render(int16_t* out, std::size_t count);
    // How many samples have been rendered, and how many fall before `when`.
    uint64_t samples_rendered() const { return next_sample_; }
    static uint64_t samples_before(GameTime when);
    // The time of the first sample not yet rendered (rounded down).
    GameTime time_rendered() const;

 private:
    // A change waiting for the sample it falls in.
    struct Change {
        GameTime when;
        uint32_t divisor;
        bool sounding;
    };

    double next_sample();
    std::size_t quiet_samples(std::size_t wanted);
    void apply_edges_until(uint64_t limit);
    void apply_change(const Change& change);
    void toggle();
    void step_to(double level, GameTime when);
    uint32_t half_wave_cycles() const;

    std::deque<Change> changes_;     // changes not yet reached
    uint64_t next_sample_ = 0;       // index of the next sample to come out
    bool sounding_ = false;          // the gate is open
    bool running_ = false;           // the square wave is running (gate open, tone audible)
    uint32_t divisor_ = 65536;       // the divisor of the half-wave in progress
    uint32_t next_divisor_ = 65536;  // the divisor written last (taken at the next edge)
    bool high_ = false;              // the wave is in its high half
    GameTime next_toggle_ = 0;       // when the half-wave in progress ends
    double level_ = 0.0;             // the plain output level now
    double held_ = 0.0;              // the next sample out, still open to corrections
    double corrections_ = 0.0;       // corrections to the sample after it
    double dc_input_ = 0.0;          // the DC blocker's last input
    double dc_output_ = 0.0;         // the DC blocker's last output
};

}  // namespace platform
