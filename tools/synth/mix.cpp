/*
 * Adds takes into one stereo buffer and then finishes that buffer in place. The passes work on the
 * buffer as it stands: an echo does not lengthen it, so room for the repeats has to be there
 * beforehand. Normalising measures the peak first, so a pass that adds sound after it can move the
 * peak again.
 */
#include "tools/synth/mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lf::synth {

void mix_into(Stereo& mix, const Mono& take, size_t at, float gain, float pan) {
    if (at + take.size() > mix.frames()) mix.resize(at + take.size());
    // Pan -1 to 1 becomes an angle from 0 to a quarter turn. At pan 0 both sides get 0.7071 *
    // 1.4142 = 1, so a centred take keeps its gain, while a hard-panned one gets 1.41 times it on
    // its side.
    const double angle = (std::clamp(pan, -1.f, 1.f) + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
    const auto right = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
    for (size_t i = 0; i < take.size(); ++i) {
        mix.left[at + i] += take[i] * left;
        mix.right[at + i] += take[i] * right;
    }
}

void add_echo(Stereo& mix, double delay, double feedback, double wet) {
    const size_t lag = seconds_to_frames(delay);
    // With no lag an echo sample would read itself before it is written.
    if (lag == 0) return;
    std::vector<float> left(mix.frames()), right(mix.frames());
    // The dry signal echoes on the left first; each repeat crosses to the other side.
    for (size_t i = lag; i < mix.frames(); ++i) {
        // `mix` stays untouched in this loop, so this is the original signal; the repeats live in
        // `left` and `right`, which read each other one lag back.
        const float dry = 0.5f * (mix.left[i - lag] + mix.right[i - lag]);
        left[i] = static_cast<float>(dry + feedback * right[i - lag]);
        right[i] = static_cast<float>(feedback * left[i - lag]);
    }
    for (size_t i = 0; i < mix.frames(); ++i) {
        mix.left[i] += static_cast<float>(left[i] * wet);
        mix.right[i] += static_cast<float>(right[i] * wet);
    }
}

void fold_loop(Stereo& mix, size_t loop_frames) {
    // A tail longer than the loop wraps more than once: with 100 loop frames, frame 250 lands on
    // frame 50.
    for (size_t i = loop_frames; i < mix.frames(); ++i) {
        mix.left[i % loop_frames] += mix.left[i];
        mix.right[i % loop_frames] += mix.right[i];
    }
    mix.resize(loop_frames);
}

void fade_out(Stereo& mix, double seconds) {
    const size_t span = std::min(seconds_to_frames(seconds), mix.frames());
    const size_t start = mix.frames() - span;
    for (size_t i = 0; i < span; ++i) {
        // Counting from i + 1 makes the last frame exactly silent: a span of 4 gives 0.75, 0.5,
        // 0.25, 0.
        const auto level = static_cast<float>(1 - static_cast<double>(i + 1) / span);
        mix.left[start + i] *= level;
        mix.right[start + i] *= level;
    }
}

float peak_of(const Stereo& mix) {
    float peak = 0;
    for (size_t i = 0; i < mix.frames(); ++i)
        peak = std::max({peak, std::abs(mix.left[i]), std::abs(mix.right[i])});
    return peak;
}

void normalize_peak(Stereo& mix, float peak) {
    const float loudest = peak_of(mix);
    // A silent or empty mix is left alone, which also avoids a division by zero.
    if (loudest <= 0) return;
    const float scale = peak / loudest;
    for (size_t i = 0; i < mix.frames(); ++i) {
        mix.left[i] *= scale;
        mix.right[i] *= scale;
    }
}

std::vector<float> interleave(const Stereo& mix) {
    std::vector<float> out(mix.frames() * 2);
    for (size_t i = 0; i < mix.frames(); ++i) {
        out[2 * i] = mix.left[i];
        out[2 * i + 1] = mix.right[i];
    }
    return out;
}

std::vector<float> to_mono(const Stereo& mix) {
    std::vector<float> out(mix.frames());
    for (size_t i = 0; i < mix.frames(); ++i)
        out[i] = 0.5f * (mix.left[i] + mix.right[i]);
    return out;
}

}  // namespace lf::synth
