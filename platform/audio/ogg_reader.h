#pragma once
// Reads a whole Ogg Vorbis file into the mix format: short sounds, kept whole for every copy.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/ogg_stream.h"
#include "platform/audio/pcm.h"

namespace lf {

struct DecodeResult {
    std::shared_ptr<const Pcm> pcm;  // null on failure
    std::string error;               // names the file and the cause
};

DecodeResult decode_ogg(const std::filesystem::path& path, double max_seconds = kMaxDecodedSeconds);
// The rest of an opened stream, from its first frame.
DecodeResult decode_ogg(OggStream& stream);

}  // namespace lf
