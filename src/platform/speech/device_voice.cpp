// The window's voice: a thread of its own reads the lines, one after the
// other, into the queue the sound device plays; the first samples of a line
// reach the device a chunk after it was said.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/speech/espeak_synth.h"
#include "platform/speech/speech_queue.h"
#include "platform/speech/voices.h"

namespace platform {
namespace {

class DeviceVoice final : public VoiceOutput {
 public:
    explicit DeviceVoice(SpeechQueue* queue) : queue_(queue), thread_([this] { run(); }) {}
    ~DeviceVoice() override {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            ending_ = true;
            ++generation_;
        }
        wake_.notify_one();
        thread_.join();
    }
    DeviceVoice(const DeviceVoice&) = delete;
    DeviceVoice& operator=(const DeviceVoice&) = delete;

    void speak(const std::string& text) override {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            lines_.push_back(text);
        }
        wake_.notify_one();
    }
    void hush() override {
        const std::lock_guard<std::mutex> guard(lock_);
        lines_.clear();
        ++generation_;
        queue_->clear();
    }
    bool reading() override {
        const std::lock_guard<std::mutex> guard(lock_);
        return !lines_.empty() || synthesising_ || queue_->waiting();
    }
    void set_audible(bool audible) override { queue_->set_audible(audible); }

 private:
    void run() {
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            wake_.wait(guard, [this] { return ending_ || !lines_.empty(); });
            if (ending_) return;
            const std::string line = lines_.front();
            lines_.pop_front();
            synthesising_ = true;
            const unsigned generation = generation_;
            guard.unlock();
            synthesize(line, [this, generation](const int16_t* samples, std::size_t count) {
                const std::lock_guard<std::mutex> inner(lock_);
                if (generation != generation_) return false;  // hushed meanwhile
                queue_->push(samples, count);
                return true;
            });
            guard.lock();
            synthesising_ = false;
        }
    }

    SpeechQueue* queue_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::string> lines_;  // lines to read, under lock_
    bool synthesising_ = false;      // a line is being read into the queue
    unsigned generation_ = 0;        // counts hushes: a line read before one stops
    bool ending_ = false;
    std::thread thread_;             // last: it starts reading at once
};

}  // namespace

std::unique_ptr<VoiceOutput> make_device_voice(SpeechQueue* queue) {
    return std::make_unique<DeviceVoice>(queue);
}

}  // namespace platform
