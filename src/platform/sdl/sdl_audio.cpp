// The SDL audio device and its callback.
#include "platform/sdl/sdl_audio.h"

#include "platform/sdl/sdl_clock.h"

namespace platform {
namespace {

// Samples per callback: 256 at 48 kHz is 5.3 ms.
constexpr Uint16 callback_samples = 256;

}  // namespace

bool SdlAudio::open(uint64_t clock_origin) {
    clock_origin_ = clock_origin;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(SpeakerRenderer::sample_rate_hz);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = callback_samples;
    wanted.callback = &SdlAudio::callback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::change(GameTime when, uint16_t divisor, bool sounding) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    stream_.change(when, divisor, sounding);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::set_paused(bool paused, uint64_t clock_origin) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    stream_.set_paused(paused);
    clock_origin_ = clock_origin;
    SDL_UnlockAudioDevice(device_);
}

// Runs on the audio thread, with the device locked.
void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    audio->stream_.fill(reinterpret_cast<int16_t*>(stream),
                        static_cast<std::size_t>(bytes) / sizeof(int16_t), audio->game_time_now());
}

GameTime SdlAudio::game_time_now() const {
    const uint64_t counter = SDL_GetPerformanceCounter();
    return counter > clock_origin_ ? counter_to_cycles(counter - clock_origin_) : 0;
}

}  // namespace platform
