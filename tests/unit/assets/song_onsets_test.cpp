// The music is beat-true: the kick drum's strikes in the shipped files stand on the song's
// grid, within a few milliseconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/ogg_reader.h"
#include "tests/unit/assets/shipped.h"
#include "tools/songs/arrangement.h"

namespace lf::assets {
namespace {

constexpr long kWindow = 128;  // 2.9 ms energy windows

std::vector<double> energy_of(const Pcm& pcm) {
    std::vector<double> energy(static_cast<size_t>(pcm.frames()));
    for (size_t i = 0; i < energy.size(); ++i) {
        const double mid = 0.5 * (pcm.samples[2 * i] + pcm.samples[2 * i + 1]);
        energy[i] = mid * mid;
    }
    return energy;
}

// The frame near `expected` where the sound grows the most: the largest ratio of the energy
// just after a frame to the energy just before it.
long onset_near(const std::vector<double>& energy, long expected, long reach) {
    long best = expected;
    double best_ratio = -1;
    const long from = std::max(kWindow, expected - reach);
    const long to = std::min(long(energy.size()) - kWindow, expected + reach);
    double before = 0, after = 0;
    for (long k = 0; k < kWindow; ++k) {
        before += energy[from - kWindow + k];
        after += energy[from + k];
    }
    for (long i = from; i < to; ++i) {
        const double ratio = (after + 1e-7) / (before + 1e-7);
        if (ratio > best_ratio) {
            best_ratio = ratio;
            best = i;
        }
        before += energy[i] - energy[i - kWindow];
        after += energy[i + kWindow] - energy[i];
    }
    return best;
}

TEST(SongOnsets, KicksLandOnTheGrid) {
    for (const SongSpec& song : testing::shipped_songs().songs) {
        SCOPED_TRACE(song.title);
        const auto decoded = decode_ogg(testing::data_dir() / "music" /
                                        ("musica" + std::to_string(song.number) + ".ogg"));
        ASSERT_TRUE(decoded.pcm) << decoded.error;
        const auto energy = energy_of(*decoded.pcm);
        std::vector<double> errors_ms;
        for (const Event& e : arrange(song)) {
            // Downbeat kicks: every few bars is plenty and keeps the test quick.
            if (e.part != Part::kick || std::fmod(e.beat, 16) != 0) continue;
            const long expected = static_cast<long>(song.grid.frame_at(e.beat));
            const long found = onset_near(energy, expected, 1323);  // ±30 ms
            errors_ms.push_back(std::abs(found - expected) * 1000.0 / 44100);
        }
        ASSERT_GT(errors_ms.size(), 5u);
        std::sort(errors_ms.begin(), errors_ms.end());
        EXPECT_LE(errors_ms[errors_ms.size() / 2], 3.0) << "median";
        EXPECT_LE(errors_ms[errors_ms.size() * 9 / 10], 5.0) << "90th percentile";
    }
}

}  // namespace
}  // namespace lf::assets
