/*
 * Decodes a sound file into one Pcm by opening a stream and appending block after block until its
 * frame count is reached.
 */
#include "platform/audio/ogg_reader.h"

namespace lf {

DecodeResult decode_ogg(const std::filesystem::path& path, double max_seconds) {
    OggStream::Opened opened = OggStream::open(path, max_seconds);
    if (!opened.stream) return {nullptr, opened.error};
    return decode_ogg(*opened.stream);
}

DecodeResult decode_ogg(OggStream& stream) {
    auto pcm = std::make_shared<Pcm>();
    pcm->samples.reserve(static_cast<size_t>(stream.frames()) * kMixChannels);
    for (int64_t at = 0; at < stream.frames();) {
        const std::span<const float> block = stream.read(at);
        if (block.empty()) break;
        pcm->samples.insert(pcm->samples.end(), block.begin(), block.end());
        at += static_cast<int64_t>(block.size()) / kMixChannels;
    }
    // Data ending before the header's length leaves the error empty, so the shorter sound
    // succeeds; corrupt data discards what was decoded.
    if (!stream.error().empty())
        return {nullptr, "sound file '" + stream.path().string() + "': " + stream.error()};
    return {std::move(pcm), {}};
}

}  // namespace lf
