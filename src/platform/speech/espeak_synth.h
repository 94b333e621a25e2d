// The host's own voice: espeak-ng, synthesising a line into samples at the
// speaker's rate (48 kHz mono), which the backends mix into the speaker's
// sound, so the voice needs no sound server and obeys the sound switch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Takes the next samples of a line; false stops the reading there.
using SpeechSink = std::function<bool(const int16_t* samples, std::size_t count)>;

// Starts espeak-ng (once; later calls give the first answer). False, with
// the reason in `why`, when it cannot: its data is missing.
bool start_espeak(std::string* why);
// Reads `text` aloud into `sink`, chunk by chunk as espeak-ng makes them, so
// that the first samples come long before the line is done. Lines are read
// one at a time (the library is not reentrant); from any thread.
void synthesize(const std::string& text, const SpeechSink& sink);

}  // namespace platform
