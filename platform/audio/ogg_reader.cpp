#include "platform/audio/ogg_reader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace lf {
namespace {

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

// Owns an open OggVorbis_File.
class VorbisFile {
  public:
    ~VorbisFile() {
        if (open_) ov_clear(&vf_);
    }
    // Takes ownership of `file` whether or not it opens.
    int open(FILE* file) {
        const int rc = ov_open_callbacks(file, &vf_, nullptr, 0, OV_CALLBACKS_DEFAULT);
        if (rc == 0) {
            open_ = true;
        } else {
            std::fclose(file);
        }
        return rc;
    }
    OggVorbis_File* get() { return &vf_; }

  private:
    OggVorbis_File vf_{};
    bool open_ = false;
};

struct Raw {
    std::vector<float> samples;  // interleaved at the file's own layout
    int channels = 0;
    int rate = 0;
    int64_t max_frames = 0;
};

// Decodes every packet; a hole in the data is skipped, any other error fails the file.
std::string read_all(OggVorbis_File* vf, Raw& raw) {
    const int64_t max_frames = raw.max_frames;
    int64_t frames = 0;
    // The header's length is a hint only; the cap holds whatever it claims.
    const ogg_int64_t hint = ov_pcm_total(vf, -1);
    if (hint > 0)
        raw.samples.reserve(static_cast<size_t>(std::min<int64_t>(hint, max_frames)) *
                            raw.channels);
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long n = ov_read_float(vf, &pcm, 4096, &link);
        if (n == 0) return {};
        if (n == OV_HOLE) continue;
        if (n < 0) return "corrupt audio data";
        const vorbis_info* info = ov_info(vf, link);
        if (info->channels != raw.channels || info->rate != raw.rate)
            return "changes channel count or rate part way";
        frames += n;
        if (frames > max_frames) return "longer than the longest sound we play";
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < raw.channels; ++c)
                raw.samples.push_back(pcm[c][i]);
    }
}

}  // namespace

DecodeResult decode_ogg(const std::filesystem::path& path, double max_seconds) {
    const auto fail = [&](const std::string& why) {
        return DecodeResult{nullptr, "sound file '" + path.string() + "': " + why};
    };
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return fail("cannot be opened");
    VorbisFile vf;
    if (const int rc = vf.open(file); rc != 0) return fail(open_error(rc));
    const vorbis_info* info = ov_info(vf.get(), -1);
    if (!info || info->channels <= 0 || info->rate <= 0) return fail("has no audio");
    Raw raw{{},
            info->channels,
            static_cast<int>(info->rate),
            static_cast<int64_t>(std::clamp(max_seconds, 0.0, kMaxDecodedSeconds) * info->rate)};
    if (std::string err = read_all(vf.get(), raw); !err.empty()) return fail(err);
    auto pcm = std::make_shared<Pcm>(to_mix_format(raw.samples, raw.channels, raw.rate));
    return {std::move(pcm), {}};
}

}  // namespace lf
