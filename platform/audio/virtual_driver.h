#pragma once
// Mixes exactly the frames the game clock covers, with no device: headless runs and tests.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_driver.h"
#include "platform/audio/mixer.h"

namespace lf {

class VirtualAudioDriver final : public AudioDriver {
  public:
    explicit VirtualAudioDriver(Mixer& mixer) : mixer_(mixer) {}
    void lock() override {}
    void unlock() override {}
    // Mixes up to round(total seconds × rate) frames, so no fraction of a frame is lost.
    void advance(double seconds) override;
    bool is_virtual() const override { return true; }
    // What is mixed is heard at once: there is no device to hold it.
    int64_t heard_frame() override { return mixer_.rendered(); }

    int64_t mixed_frames() const { return mixed_; }
    // The loudest sample of the last advance (0 when it was silent).
    float last_peak() const { return peak_; }

  private:
    Mixer& mixer_;
    double seconds_ = 0;
    int64_t mixed_ = 0;
    float peak_ = 0;
    std::vector<float> block_;
};

}  // namespace lf
