// The mixer's four-at-a-time loops against their plain loops, bit for bit: awkward values
// (NaN, infinities, signed zeros, tiny and out-of-range samples) at every place in a group of
// four, and lengths that leave every kind of tail.
#include "platform/audio/sample_loops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace lf {
namespace {

std::vector<float> awkward(size_t n, size_t shift) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float values[] = {0.25f, -0.0f, nan, 1.5f, -inf, 1e-42f, -0.75f, 0.0f, inf, -3.0f, 1.0f};
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = values[(i + shift) % std::size(values)];
    return v;
}

// Bit for bit, but any NaN stands for any other: which payload an operation passes on
// depends on the order the compiler puts its operands in, even in a plain loop.
bool same(float a, float b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

bool same_bits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

TEST(AudioSampleLoopsTest, GiveExactlyWhatThePlainLoopsGive) {
    for (const size_t n : {0u, 1u, 3u, 4u, 5u, 8u, 11u, 37u}) {
        for (size_t shift = 0; shift < 11; ++shift) {
            SCOPED_TRACE(testing::Message() << n << " samples, shifted by " << shift);
            const std::vector<float> in = awkward(n, shift), base = awkward(n, shift + 5);
            for (const float gain : {0.5f, 1.0f, 0.0f, 3.0f}) {
                std::vector<float> want = base, got = base;
                for (size_t k = 0; k < n; ++k)
                    want[k] += in[k] * gain;
                add_scaled(got.data(), in.data(), n, gain);
                EXPECT_TRUE(same_bits(want, got)) << "add_scaled at gain " << gain;

                want = base, got = base;
                for (float& s : want)
                    s = std::clamp(s * gain, -1.0f, 1.0f);
                scale_and_clip(got, gain);
                EXPECT_TRUE(same_bits(want, got)) << "scale_and_clip at gain " << gain;
            }
            float peak = 0;
            for (const float s : in)
                peak = std::max(peak, std::abs(s));
            const float got = peak_of(in);
            EXPECT_TRUE(same(peak, got)) << peak << " against " << got;
        }
    }
}

}  // namespace
}  // namespace lf
