// The headless voice: reading takes a fixed game time a word, and the
// speech goes onto the sound file's time line where the line starts.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/platform_internal.h"
#include "platform/speaker_renderer.h"
#include "platform/speech/espeak_synth.h"
#include "platform/speech/speech_track.h"
#include "platform/speech/voices.h"

namespace platform {
namespace {

class GameTimeVoice final : public VoiceOutput {
 public:
    explicit GameTimeVoice(SpeechTrack* track) : track_(track) {}

    void speak(const std::string& text) override {
        const GameTime start = std::max(current_time(), read_until_);
        read_until_ = start + reading_cycles_per_word * static_cast<GameTime>(word_count(text));
        if (track_ == nullptr) return;
        std::vector<int16_t> samples;
        synthesize(text, [&samples](const int16_t* chunk, std::size_t count) {
            samples.insert(samples.end(), chunk, chunk + count);
            return true;
        });
        track_->add(SpeakerRenderer::samples_before(start), std::move(samples));
    }
    void hush() override {
        read_until_ = current_time();
        if (track_ != nullptr) track_->cut(SpeakerRenderer::samples_before(read_until_));
    }
    bool reading() override { return current_time() < read_until_; }
    void set_audible(bool audible) override {
        if (track_ != nullptr)
            track_->set_audible(SpeakerRenderer::samples_before(current_time()), audible);
    }

 private:
    SpeechTrack* track_;      // where the speech goes, or nowhere
    GameTime read_until_ = 0;  // when the last line has been read
};

}  // namespace

int word_count(const std::string& line) {
    int words = 0;
    bool in_word = false;
    for (const char c : line) {
        const bool blank = c == ' ';
        if (!blank && !in_word) ++words;
        in_word = !blank;
    }
    return words;
}

std::unique_ptr<VoiceOutput> make_game_time_voice(SpeechTrack* track) {
    return std::make_unique<GameTimeVoice>(track);
}

}  // namespace platform
