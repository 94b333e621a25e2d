// The voices a desktop run can have: on game time for a headless run, into
// the sound device for the window, or the user's own speech-dispatcher.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/setup.h"

namespace platform {

class SpeechQueue;
class SpeechTrack;

// Headless reading takes this much game time a word, so runs repeat
// exactly; about the host's real pace.
inline constexpr GameTime reading_cycles_per_word = pit_input_hz * 2 / 5;
// The number of words of a line, as its reading time counts them.
int word_count(const std::string& line);

// A headless run's voice: each line read for its words' time from the end
// of the line before, its speech placed on `track` (nullptr: no sound file,
// only the reading time).
std::unique_ptr<VoiceOutput> make_game_time_voice(SpeechTrack* track);
// The window's voice: lines synthesised on a thread of their own into
// `queue`, which the sound device plays beside the speaker.
std::unique_ptr<VoiceOutput> make_device_voice(SpeechQueue* queue);
// speech-dispatcher, with the user's own voice, rate and language; nullptr,
// with the reason in `why`, when its library or its server cannot be had.
std::unique_ptr<VoiceOutput> make_system_voice(std::string* why);

}  // namespace platform
