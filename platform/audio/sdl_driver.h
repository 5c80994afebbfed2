#pragma once
// Plays the mixer on an SDL2 audio device; SDL's thread pulls blocks through a callback.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/audio/audio_driver.h"
#include "platform/audio/mixer.h"

namespace lf {

class SdlAudioDriver final : public AudioDriver {
  public:
    // Opens the default device at the mix format; null with `error` set when none opens.
    static std::unique_ptr<SdlAudioDriver> open(Mixer& mixer, std::string& error);
    ~SdlAudioDriver() override;
    SdlAudioDriver(const SdlAudioDriver&) = delete;
    SdlAudioDriver& operator=(const SdlAudioDriver&) = delete;

    void lock() override { SDL_LockAudioDevice(device_); }
    void unlock() override { SDL_UnlockAudioDevice(device_); }
    void advance(double) override {}
    bool is_virtual() const override { return false; }

  private:
    explicit SdlAudioDriver(Mixer& mixer) : mixer_(mixer) {}
    static void SDLCALL pull(void* self, Uint8* stream, int bytes);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace lf
