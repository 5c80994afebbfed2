#include "platform/audio/sample_loops.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lf {

void add_scaled(float* out, const float* in, size_t count, float gain) {
    size_t k = 0;
#if defined(__SSE2__)
    const __m128 g = _mm_set1_ps(gain);
    for (; k + 4 <= count; k += 4) {
        const __m128 s = _mm_mul_ps(_mm_loadu_ps(in + k), g);
        _mm_storeu_ps(out + k, _mm_add_ps(_mm_loadu_ps(out + k), s));
    }
#endif
    for (; k < count; ++k)
        out[k] += in[k] * gain;
}

// max(a, b) is a > b ? a : b and min(a, b) is a < b ? a : b, lane by lane, so with the bound
// first each picks the sample whenever std::clamp would (a NaN too).
void scale_and_clip(std::span<float> samples, float gain) {
    float* s = samples.data();
    size_t k = 0;
#if defined(__SSE2__)
    const __m128 g = _mm_set1_ps(gain), lo = _mm_set1_ps(-1.0f), hi = _mm_set1_ps(1.0f);
    for (; k + 4 <= samples.size(); k += 4) {
        const __m128 x = _mm_mul_ps(_mm_loadu_ps(s + k), g);
        _mm_storeu_ps(s + k, _mm_min_ps(hi, _mm_max_ps(lo, x)));
    }
#endif
    for (; k < samples.size(); ++k)
        s[k] = std::clamp(s[k] * gain, -1.0f, 1.0f);
}

// max(|x|, peak) keeps the peak when |x| is NaN, as std::max(peak, |x|) does; the lanes' peaks
// are combined the same way, and max picks, never rounds, so the order does not matter.
float peak_of(std::span<const float> samples) {
    float peak = 0;
    size_t k = 0;
#if defined(__SSE2__)
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
    __m128 lanes = _mm_setzero_ps();
    for (; k + 4 <= samples.size(); k += 4)
        lanes = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(samples.data() + k), magnitude), lanes);
    alignas(16) float four[4];
    _mm_store_ps(four, lanes);
    for (const float p : four)
        peak = std::max(peak, p);
#endif
    for (; k < samples.size(); ++k)
        peak = std::max(peak, std::abs(samples[k]));
    return peak;
}

}  // namespace lf
