#pragma once
// The mixer's loops over every sample, four at a time where the CPU has SSE2. Each gives
// exactly what its plain loop gives, NaN and signed zeros included, so that what is mixed does
// not depend on the build.
#include <cstddef>
#include <span>

namespace lf {

// out[k] += in[k] * gain, for `count` samples; `out` and `in` do not overlap.
void add_scaled(float* out, const float* in, size_t count, float gain);
// Each sample times `gain`, then held to -1..1 as std::clamp does.
void scale_and_clip(std::span<float> samples, float gain);
// The largest |sample| as std::max over them from 0 finds it (a NaN is passed over).
float peak_of(std::span<const float> samples);

}  // namespace lf
