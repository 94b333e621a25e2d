// espeak-ng in its synchronous mode: it hands its samples to our callback
// and plays nothing itself.
#include "platform/speech/espeak_synth.h"

#include <espeak-ng/speak_lib.h>

#include <cctype>
#include <clocale>
#include <mutex>
#include <vector>

#include "platform/speaker_renderer.h"

namespace platform {
namespace {

// The host's pace, in words a minute, and the loudness of the voice beside
// the speaker's tones (which peak at about a quarter of full scale).
constexpr int words_per_minute = 165;
constexpr double speech_gain = 0.6;
// The speaker's sample rate, which the speech is mixed into.
constexpr double output_rate_hz = SpeakerRenderer::sample_rate_hz;
// Milliseconds of sound espeak-ng makes before it hands them over.
constexpr int chunk_ms = 40;

std::mutex synth_lock;
bool tried = false;
bool started = false;
std::string failure;
int espeak_rate_hz = 22050;

// Linear interpolation from espeak-ng's rate up to the speaker's.
class Resampler {
 public:
    void feed(const short* in, int count, std::vector<int16_t>* out) {
        const double step = espeak_rate_hz / output_rate_hz;
        for (int i = 0; i < count; ++i) {
            const double next = in[i] * speech_gain;
            if (!primed_) {
                previous_ = next;
                primed_ = true;
                continue;
            }
            // Output samples between the previous input sample and this one.
            while (position_ < 1.0) {
                out->push_back(static_cast<int16_t>(previous_ + (next - previous_) * position_));
                position_ += step;
            }
            position_ -= 1.0;
            previous_ = next;
        }
    }

 private:
    double position_ = 0.0;  // where the next output sample falls after previous_
    double previous_ = 0.0;
    bool primed_ = false;
};

// What the callback of the line being read works with.
struct Reading {
    const SpeechSink* sink;
    Resampler resampler;
    std::vector<int16_t> samples;
    bool stopped = false;
};
Reading* reading = nullptr;

int on_samples(short* wav, int count, espeak_EVENT*) {
    if (reading == nullptr || reading->stopped) return 1;
    if (wav == nullptr || count <= 0) return 0;
    reading->samples.clear();
    reading->resampler.feed(wav, count, &reading->samples);
    if (!reading->samples.empty() &&
        !(*reading->sink)(reading->samples.data(), reading->samples.size())) {
        reading->stopped = true;
        return 1;
    }
    return 0;
}

// The game's texts are in capitals, which espeak-ng would spell out now
// and then ("A" as a letter); lower case reads as words.
std::string readable(const std::string& text) {
    std::string out = text;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

bool start_espeak(std::string* why) {
    const std::lock_guard<std::mutex> guard(synth_lock);
    if (!tried) {
        tried = true;
        // espeak-ng sets the program's locale as it starts; the rest of the
        // program (the window's title among it) keeps its own.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, chunk_ms, nullptr,
                                           espeakINITIALIZE_DONT_EXIT);
        std::setlocale(LC_ALL, locale.c_str());
        if (rate <= 0) {
            failure = "espeak-ng cannot start (is espeak-ng-data installed?)";
        } else if (espeak_SetVoiceByName("en") != EE_OK) {
            failure = "espeak-ng has no English voice";
        } else {
            espeak_rate_hz = rate;
            espeak_SetSynthCallback(on_samples);
            espeak_SetParameter(espeakRATE, words_per_minute, 0);
            started = true;
        }
    }
    if (!started && why != nullptr) *why = failure;
    return started;
}

void synthesize(const std::string& text, const SpeechSink& sink) {
    if (!start_espeak(nullptr)) return;
    const std::lock_guard<std::mutex> guard(synth_lock);
    Reading line{&sink, {}, {}, false};
    reading = &line;
    const std::string words = readable(text);
    espeak_Synth(words.c_str(), words.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 nullptr);
    espeak_Synchronize();
    reading = nullptr;
}

}  // namespace platform
