#pragma once
// Encodes float samples to an Ogg Vorbis file (our asset generators and the tests use it).
#include <filesystem>
#include <span>

#include "platform/audio/audio_types.h"

namespace lf {

struct OggFormat {
    int channels = kMixChannels;
    int rate = kMixRate;
    float quality = 0.5f;  // Vorbis VBR quality, -0.1 to 1
};

// Writes `interleaved` (frames × channels samples in -1..1) to `path`. The file appears whole
// or not at all: it is written beside the target and renamed over it.
AudioStatus write_ogg(const std::filesystem::path& path, std::span<const float> interleaved,
                      const OggFormat& format = {});

}  // namespace lf
