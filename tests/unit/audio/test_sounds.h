#pragma once
// Small sounds for the audio tests: in-memory tones and .ogg files in a temporary folder.
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/audio/pcm.h"

namespace lf::test {

// Interleaved sine samples: `channels` copies of one tone.
std::vector<float> sine(double seconds, int rate, int channels, double hz, float amplitude);

// A mix-format sound holding `value` on both sides for `seconds`.
std::shared_ptr<const Pcm> constant_pcm(double seconds, float value);

// A fresh folder removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Encodes a 440 Hz tone at amplitude 0.5 into `path`; fails the test when it cannot.
void write_tone(const std::filesystem::path& path, double seconds, int rate = 44100,
                int channels = 2, double hz = 440);

}  // namespace lf::test
