#pragma once
// Mixing takes into a stereo buffer, and the finishing passes: echo, loop folding, fades and
// peak normalisation with headroom.
#include <vector>

#include "tools/synth/buffer.h"

namespace lf::synth {

// Adds `take` at frame `at` with `gain` and an equal-power `pan` (-1 left .. 1 right).
void mix_into(Stereo& mix, const Mono& take, size_t at, float gain, float pan = 0);
// A ping-pong echo: `delay` seconds, each repeat `feedback` times the last, `wet` added.
void add_echo(Stereo& mix, double delay, double feedback, double wet);
// Wraps everything past `loop_frames` onto the start, so that a looped playback carries each
// tail over the seam as it would sound played continuously; then cuts to `loop_frames`.
void fold_loop(Stereo& mix, size_t loop_frames);
void fade_out(Stereo& mix, double seconds);
// Scales the mix so that its loudest sample is `peak` (below 1 leaves headroom).
void normalize_peak(Stereo& mix, float peak);
float peak_of(const Stereo& mix);
std::vector<float> interleave(const Stereo& mix);
std::vector<float> to_mono(const Stereo& mix);

}  // namespace lf::synth
