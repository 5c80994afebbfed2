#include "platform/audio/sdl_driver.h"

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
    SDL_PauseAudioDevice(driver->device_, 0);
    return driver;
}

SdlAudioDriver::~SdlAudioDriver() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudioDriver::pull(void* self, Uint8* stream, int bytes) {
    auto* driver = static_cast<SdlAudioDriver*>(self);
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    driver->mixer_.render(std::span<float>(reinterpret_cast<float*>(stream), count));
}

}  // namespace lf
