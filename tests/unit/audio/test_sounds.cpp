/*
 * Makes test tones in memory and encodes them to disk. write_tone passes the samples from sine to
 * write_ogg with the same rate and channel count, while constant_pcm fills a Pcm at the mix rate
 * without any file. Lengths are rounded to whole frames.
 */
#include "tests/unit/audio/test_sounds.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <numbers>

#include "platform/audio/ogg_writer.h"

namespace lf::test {

std::vector<float> sine(double seconds, int rate, int channels, double hz, float amplitude) {
    const auto frames = static_cast<size_t>(std::llround(seconds * rate));
    std::vector<float> out(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const auto s = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * t));
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = s;
    }
    return out;
}

std::shared_ptr<const Pcm> constant_pcm(double seconds, float value) {
    auto pcm = std::make_shared<Pcm>();
    pcm->samples.assign(static_cast<size_t>(std::llround(seconds * kMixRate)) * kMixChannels,
                        value);
    return pcm;
}

void write_tone(const std::filesystem::path& path, double seconds, int rate, int channels,
                double hz) {
    const std::vector<float> samples = sine(seconds, rate, channels, hz, 0.5f);
    // The assertion below returns from this function only, so a calling test runs on after a
    // failed write, already marked as failed.
    const AudioStatus status = write_ogg(path, samples, {channels, rate, 0.5f});
    ASSERT_TRUE(status.ok()) << status.error;
}

}  // namespace lf::test
