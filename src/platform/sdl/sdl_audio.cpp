// The SDL audio device and its callback.
#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/sdl_clock.h"

namespace platform {
namespace {

// Samples per callback: 1024 at 48 kHz is 21.3 ms. The sound server wakes
// for each: with 256 samples (5.3 ms) it cost the server 15% of a core
// while a tune played, with 1024 about 6% (bench/README.md).
constexpr Uint16 callback_samples = 1024;
// How far behind the game clock sound is rendered, so that every change a
// tick makes is queued before its samples are: a callback's length (the
// samples of a callback stand for the game time that ends as it runs) and
// 6 ms for a game thread late at its tick. With the server's own buffer
// of about a callback, a key's tone is heard some 45 ms after the key.
constexpr int64_t render_delay_cycles =
    static_cast<int64_t>(pit_input_hz) * callback_samples / SpeakerRenderer::sample_rate_hz +
    pit_input_hz * 6 / 1000;
// A gap this large between the renderer's time line and the game clock is
// closed at once (a stall); smaller ones are closed a sixteenth a callback.
constexpr int64_t resync_cycles = pit_input_hz * 50 / 1000;
constexpr int64_t drift_share = 16;

}  // namespace

bool SdlAudio::open(uint64_t clock_origin) {
    clock_origin_ = clock_origin;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    available_ = open_device();
    if (!available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return available_;
}

bool SdlAudio::open_device() {
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(SpeakerRenderer::sample_rate_hz);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = callback_samples;
    wanted.callback = &SdlAudio::callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // The callback is not running yet: its state is ours to set.
    last_sound_ = SDL_GetPerformanceCounter();
    synced_ = false;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::sleep_device() {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudio::close() {
    if (!available_) return;
    if (device_ != 0) sleep_device();
    available_ = false;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::change(GameTime when, uint16_t divisor, bool sounding) {
    if (!available_) return;
    // Asleep, the speaker is at rest: only a tone needs the device.
    if (device_ == 0 && (!sounding || !wake_device())) return;
    SDL_LockAudioDevice(device_);
    queued_.push_back(Change{when, divisor, sounding});
    SDL_UnlockAudioDevice(device_);
}

// One that cannot be opened again leaves the game silent, as at the start.
bool SdlAudio::wake_device() {
    available_ = open_device();
    if (!available_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return available_;
}

void SdlAudio::idle() {
    if (speech_ != nullptr) {
        // With no device the voice is not heard, and reads no longer than
        // it takes to synthesise. A device stays awake while the host's
        // voice is on: a sound server may take seconds to play a woken
        // stream (PulseAudio: 2 s, measured), and a line must be heard when
        // it is said.
        if (!available_) speech_->clear();
        return;
    }
    if (device_ == 0) return;
    const uint64_t sleep_after = SDL_GetPerformanceFrequency() * sleep_after_ms_ / 1000;
    SDL_LockAudioDevice(device_);
    const bool silent = queued_.empty() && SDL_GetPerformanceCounter() - last_sound_ >= sleep_after;
    SDL_UnlockAudioDevice(device_);
    if (silent) sleep_device();
}

void SdlAudio::set_paused(bool paused, uint64_t clock_origin) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
    paused_ = paused;
    clock_origin_ = clock_origin;
    synced_ = false;
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->fill(reinterpret_cast<int16_t*>(stream),
                                       static_cast<std::size_t>(bytes) / sizeof(int16_t));
}

GameTime SdlAudio::game_time_now() const {
    const uint64_t counter = SDL_GetPerformanceCounter();
    return counter > clock_origin_ ? counter_to_cycles(counter - clock_origin_) : 0;
}

// Runs on the audio thread, with the device locked.
void SdlAudio::fill(int16_t* samples, std::size_t count) {
    if (paused_) {
        std::fill(samples, samples + count, int16_t{0});
        return;
    }
    // The first sample of this buffer stands for the game time a fixed
    // delay ago.
    const auto wanted = static_cast<int64_t>(renderer_.time_rendered()) -
                        (static_cast<int64_t>(game_time_now()) - render_delay_cycles);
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
    if (speech_ != nullptr) speech_->mix(samples, count);
    if (std::any_of(samples, samples + count, [](int16_t sample) { return sample != 0; })) {
        last_sound_ = SDL_GetPerformanceCounter();
    }
}

}  // namespace platform
