#include "platform/audio/vorbis_file.h"

#include <cstdio>

namespace lf {
namespace {

constexpr long kMaxRate = 384000;

std::string open_error(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an Ogg Vorbis file";
        case OV_EREAD:
            return "read error";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EBADHEADER:
            return "broken Vorbis header";
        default:
            return "cannot be decoded (error " + std::to_string(code) + ")";
    }
}

}  // namespace

VorbisFile::~VorbisFile() {
    if (open_) ov_clear(&vf_);
}

std::string VorbisFile::open(const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "cannot be opened";
    // The decoder owns the file once it opens; it is ours to close when it does not.
    if (const int rc = ov_open_callbacks(file, &vf_, nullptr, 0, OV_CALLBACKS_DEFAULT); rc != 0) {
        std::fclose(file);
        return open_error(rc);
    }
    open_ = true;
    const vorbis_info* info = ov_info(&vf_, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) return "has no audio";
    // A made-up rate would overflow ours, or have a block of music decode millions of frames.
    if (info->rate > kMaxRate) return "has a sample rate we do not play";
    channels_ = info->channels;
    rate_ = static_cast<int>(info->rate);
    return {};
}

}  // namespace lf
