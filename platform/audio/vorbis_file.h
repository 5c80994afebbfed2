#pragma once
// An open Ogg Vorbis file: the decoder's handle and its layout. Not movable: the decoder's
// state points into itself, so it lives behind a pointer.
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <string>

namespace lf {

class VorbisFile {
  public:
    VorbisFile() = default;
    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // Opens `path` and reads its headers; the error says what is wrong (not which file).
    std::string open(const std::filesystem::path& path);
    OggVorbis_File* get() { return &vf_; }
    int channels() const { return channels_; }
    int rate() const { return rate_; }

  private:
    OggVorbis_File vf_{};
    bool open_ = false;
    int channels_ = 0;
    int rate_ = 0;
};

}  // namespace lf
