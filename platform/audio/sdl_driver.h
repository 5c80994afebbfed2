#pragma once
// Plays the mixer on an SDL2 audio device; SDL's thread pulls blocks through a callback.
#include <SDL.h>

#include <chrono>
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
    // The frames handed to the device, plus the time since it took the last block, minus
    // what it holds before playing (its buffer); never back, never past what it was handed.
    int64_t heard_frame() override;

  private:
    using Steady = std::chrono::steady_clock;
    explicit SdlAudioDriver(Mixer& mixer) : mixer_(mixer) {}
    static void SDLCALL pull(void* self, Uint8* stream, int bytes);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    int64_t latency_ = 0;  // frames
    int64_t handed_ = 0;   // frames handed to the device, as of handed_at_
    Steady::time_point handed_at_;
    int64_t heard_ = 0;  // the last answer
};

}  // namespace lf
