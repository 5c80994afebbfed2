#pragma once
// Sample buffers: a mono take that voices render into, and the stereo mix they land in.
#include <cstddef>
#include <vector>

namespace lf::synth {

inline constexpr int kRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
    std::vector<float> left, right;

    explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
    size_t frames() const { return left.size(); }
    void resize(size_t frames) {
        left.resize(frames);
        right.resize(frames);
    }
};

inline size_t seconds_to_frames(double seconds) {
    return seconds <= 0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5);
}

}  // namespace lf::synth
