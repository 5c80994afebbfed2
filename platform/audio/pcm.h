#pragma once
// Decoded sound in the mix format, and the conversion of other layouts and rates into it.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/audio_types.h"

namespace lf {

// Interleaved stereo float samples at kMixRate.
struct Pcm {
    std::vector<float> samples;
    int64_t frames() const { return static_cast<int64_t>(samples.size()) / kMixChannels; }
    double seconds() const { return static_cast<double>(frames()) / kMixRate; }
};

// Converts interleaved samples of any channel count and rate to the mix format: mono is copied
// to both sides, channels past the second are dropped, another rate is resampled linearly.
Pcm to_mix_format(std::span<const float> interleaved, int channels, int rate);

}  // namespace lf
