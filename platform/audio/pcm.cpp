/*
 * Turns audio of any channel count and rate into stereo at kMixRate by linear interpolation; a bad
 * layout or input shorter than one frame gives an empty result.
 */
#include "platform/audio/pcm.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// Left and right of one source frame.
struct Frame {
    float left, right;
};

// Mono goes to both sides; of three or more channels only the first two are kept.
Frame source_frame(std::span<const float> in, int channels, int64_t index) {
    const float* f = in.data() + index * channels;
    return {f[0], channels > 1 ? f[1] : f[0]};
}

}  // namespace

Pcm to_mix_format(std::span<const float> interleaved, int channels, int rate) {
    Pcm out;
    if (channels <= 0 || rate <= 0) return out;
    const int64_t in_frames = static_cast<int64_t>(interleaved.size()) / channels;
    if (in_frames == 0) return out;
    // The output keeps the source's duration, rounded to whole frames.
    const int64_t out_frames = rate == kMixRate
                                   ? in_frames
                                   : std::llround(static_cast<double>(in_frames) * kMixRate / rate);
    out.samples.resize(static_cast<size_t>(out_frames) * kMixChannels);
    const double step = static_cast<double>(rate) / kMixRate;
    for (int64_t i = 0; i < out_frames; ++i) {
        const double pos = static_cast<double>(i) * step;
        // Both neighbours are capped at the last frame. At half the mix rate two source frames
        // become four: output 1 sits at 0.5, midway between them, and output 3, at 1.5, has a and
        // b both 1 and repeats the last frame.
        const int64_t a = std::min(static_cast<int64_t>(pos), in_frames - 1);
        const int64_t b = std::min(a + 1, in_frames - 1);
        const float t = static_cast<float>(pos - static_cast<double>(a));
        const Frame fa = source_frame(interleaved, channels, a);
        const Frame fb = source_frame(interleaved, channels, b);
        out.samples[2 * i] = fa.left + (fb.left - fa.left) * t;
        out.samples[2 * i + 1] = fa.right + (fb.right - fa.right) * t;
    }
    return out;
}

}  // namespace lf
