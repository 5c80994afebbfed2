#pragma once
// Decoded sound in the mix format.
#include <cstdint>
#include <vector>

#include "platform/audio/audio_types.h"

namespace lf {

// Interleaved stereo float samples at kMixRate.
struct Pcm {
    std::vector<float> samples;
    int64_t frames() const { return static_cast<int64_t>(samples.size()) / kMixChannels; }
    double seconds() const { return static_cast<double>(frames()) / kMixRate; }
};

}  // namespace lf
