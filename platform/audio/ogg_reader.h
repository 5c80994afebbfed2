#pragma once
// Reads a whole Ogg Vorbis file into the mix format.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/pcm.h"

namespace lf {

// Longest sound we decode; a longer (or lying) file is refused rather than filling memory.
inline constexpr double kMaxDecodedSeconds = 10 * 60;

struct DecodeResult {
    std::shared_ptr<const Pcm> pcm;  // null on failure
    std::string error;               // names the file and the cause
};

DecodeResult decode_ogg(const std::filesystem::path& path, double max_seconds = kMaxDecodedSeconds);

}  // namespace lf
