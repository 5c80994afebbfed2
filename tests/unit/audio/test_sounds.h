#pragma once
// Small sounds for the audio tests: in-memory tones and .ogg files in a temporary folder.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/pcm.h"
#include "tests/support/temp_dir/temp_dir.h"

namespace lf::test {

// Interleaved sine samples: `channels` copies of one tone.
std::vector<float> sine(double seconds, int rate, int channels, double hz, float amplitude);

// A mix-format sound holding `value` on both sides for `seconds`.
std::shared_ptr<const Pcm> constant_pcm(double seconds, float value);

// Encodes a 440 Hz tone at amplitude 0.5 into `path`; fails the test when it cannot.
void write_tone(const std::filesystem::path& path, double seconds, int rate = 44100,
                int channels = 2, double hz = 440);

}  // namespace lf::test
