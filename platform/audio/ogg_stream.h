#pragma once
// A sound file decoded a block at a time into the mix format: only the frames around the read
// position are held, whatever the file's length. Reading a frame still held serves it, reading
// on from the last frame decodes on; reading any other frame moves the decoder there first.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_types.h"

namespace lf {

class VorbisFile;

// Longest sound we play; a longer (or lying) file is refused rather than played for hours.
inline constexpr double kMaxDecodedSeconds = 10 * 60;
// Mix frames decoded at a time.
inline constexpr int64_t kStreamBlockFrames = 4096;

class OggStream {
  public:
    struct Opened {
        std::unique_ptr<OggStream> stream;  // null on failure
        std::string error;                  // names the file and the cause
    };
    // Opens the file and reads its headers; nothing is decoded yet.
    static Opened open(const std::filesystem::path& path, double max_seconds = kMaxDecodedSeconds);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Length in mix frames, as the file's header gives it.
    int64_t frames() const { return frames_; }
    // Decoded frames in the mix format (interleaved stereo) from `frame` on: at least one,
    // unless the sound ends there or its data cannot be decoded (error() then says why).
    std::span<const float> read(int64_t frame);
    // Hands over what read(frame) would give, up to a block, in place of what `into` held; the
    // stream lets go of it, so taking block after block holds no second copy.
    void take(int64_t frame, std::vector<float>& into);
    const std::string& error() const { return error_; }

    // Frames taken from the decoder so far, and the bytes of samples held now.
    int64_t decoded_frames() const { return decoded_; }
    size_t held_bytes() const;

  private:
    OggStream() = default;
    int64_t out_end() const;
    int64_t source_end() const;
    bool cover(int64_t frame, int64_t count);
    void seek(int64_t frame);
    bool produce();
    bool copy_source(int64_t first, int64_t last);
    void drop_source_before(int64_t source_frame);
    bool pull_source(int64_t source_frame);
    bool decode_packet();
    bool stop(std::string why);

    std::filesystem::path path_;
    std::unique_ptr<VorbisFile> vf_;
    int channels_ = 0;
    int rate_ = 0;
    double step_ = 1;            // source frames per mix frame
    int64_t frames_ = 0;         // mix frames
    int64_t source_frames_ = 0;  // frames at the file's own rate
    std::vector<float> out_;     // mix frames from out_start_ on
    int64_t out_start_ = 0;
    std::vector<float> source_;  // source frames as stereo, from source_start_ on
    int64_t source_start_ = 0;
    bool source_done_ = false;  // the decoder has nothing more from here
    int64_t decoded_ = 0;
    std::string error_;
};

}  // namespace lf
