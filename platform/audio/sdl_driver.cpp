/*
 * Lets SDL's audio thread pull blocks from the mixer and estimates which frame the listener hears.
 * The callback stores the rendered count and the time, and heard_frame extrapolates from that
 * pair, so the two must be read together; SDL holds the callback back between lock() and unlock().
 */
#include "platform/audio/sdl_driver.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lf {

std::unique_ptr<SdlAudioDriver> SdlAudioDriver::open(Mixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("audio device: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDriver> driver(new SdlAudioDriver(mixer));
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDriver::pull;
    want.userdata = driver.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our format to the device's.
    driver->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (driver->device_ == 0) {
        error = std::string("audio device: ") + SDL_GetError();
        return nullptr;  // the destructor releases the subsystem
    }
    // SDL reports no latency of its own; the buffer it asks us to fill is what it holds.
    driver->latency_ = have.samples;
    // A device opens paused, so the callback first runs after this, when latency_ is already set.
    SDL_PauseAudioDevice(driver->device_, 0);
    return driver;
}

// Closing the device ends the callback before the members it uses go away.
SdlAudioDriver::~SdlAudioDriver() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDriver::pull(void* self, Uint8* stream, int bytes) {
    auto* driver = static_cast<SdlAudioDriver*>(self);
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    driver->mixer_.render(std::span<float>(reinterpret_cast<float*>(stream), count));
    driver->handed_ = driver->mixer_.rendered();
    driver->handed_at_ = Steady::now();
}

int64_t SdlAudioDriver::heard_frame() {
    if (handed_ == 0) return 0;
    const double since = std::chrono::duration<double>(Steady::now() - handed_at_).count();
    const int64_t heard = handed_ - latency_ + std::llround(since * kMixRate);
    // With 4096 frames handed over and 1024 held, the answer starts at 3072 and rises with time,
    // stopping at 4096 until the next block. The max keeps the clamp's bounds in order.
    heard_ = std::clamp(heard, heard_, std::max(heard_, handed_));
    return heard_;
}

}  // namespace lf
