#include "platform/audio/ogg_stream.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/vorbis_file.h"

namespace lf {

// [SECTION] Opening

OggStream::Opened OggStream::open(const std::filesystem::path& path, double max_seconds) {
    const auto fail = [&](const std::string& why) {
        return Opened{nullptr, "sound file '" + path.string() + "': " + why};
    };
    std::unique_ptr<OggStream> s(new OggStream());
    s->path_ = path;
    s->vf_ = std::make_unique<VorbisFile>();
    if (std::string err = s->vf_->open(path); !err.empty()) return fail(err);
    s->channels_ = s->vf_->channels();
    s->rate_ = s->vf_->rate();
    const ogg_int64_t total = ov_pcm_total(s->vf_->get(), -1);
    if (total < 0) return fail("has no length");
    // The header's length bounds what is played, so a file never plays past the cap.
    if (static_cast<double>(total) > std::clamp(max_seconds, 0.0, kMaxDecodedSeconds) * s->rate_)
        return fail("longer than the longest sound we play");
    s->source_frames_ = total;
    s->step_ = static_cast<double>(s->rate_) / kMixRate;
    s->frames_ = s->rate_ == kMixRate
                     ? total
                     : std::llround(static_cast<double>(total) * kMixRate / s->rate_);
    return {std::move(s), {}};
}

OggStream::~OggStream() = default;

size_t OggStream::held_bytes() const {
    return (out_.capacity() + source_.capacity()) * sizeof(float);
}

// [SECTION] Reading

int64_t OggStream::out_end() const {
    return out_start_ + static_cast<int64_t>(out_.size()) / kMixChannels;
}

int64_t OggStream::source_end() const {
    return source_start_ + static_cast<int64_t>(source_.size()) / kMixChannels;
}

std::span<const float> OggStream::read(int64_t frame) {
    if (frame < 0 || frame >= frames_ || !cover(frame, 1)) return {};
    return std::span<const float>(out_).subspan(static_cast<size_t>(frame - out_start_) *
                                                kMixChannels);
}

void OggStream::take(int64_t frame, std::vector<float>& into) {
    into.clear();
    if (frame < 0 || frame >= frames_ || !cover(frame, 1)) return;
    const int64_t end = out_end();
    if (frame == out_start_) {
        into.swap(out_);
    } else {
        into.assign(out_.begin() + (frame - out_start_) * kMixChannels, out_.end());
        out_.clear();
    }
    out_start_ = end;
}

// Holds [frame, frame + count) where the sound has it; what lies a block or more before
// `frame` is let go (a block at a time, so that reading on does not shift the rest each time).
bool OggStream::cover(int64_t frame, int64_t count) {
    if (frame < out_start_ || frame > out_end()) seek(frame);
    if (frame - out_start_ >= kStreamBlockFrames) {
        out_.erase(out_.begin(), out_.begin() + (frame - out_start_) * kMixChannels);
        out_start_ = frame;
    }
    const int64_t want = std::min(frame + count, frames_);
    while (out_end() < want)
        if (!produce()) break;
    return out_end() > frame;
}

void OggStream::seek(int64_t frame) {
    out_.clear();
    out_start_ = frame;
    source_.clear();
    source_start_ = std::clamp<int64_t>(static_cast<int64_t>(static_cast<double>(frame) * step_), 0,
                                        std::max<int64_t>(source_frames_ - 1, 0));
    source_done_ = false;
    error_.clear();
    if (ov_pcm_seek(vf_->get(), source_start_) != 0) stop("cannot be played from there");
}

// [SECTION] Decoding

// Appends up to a block of mix frames, resampling linearly from the file's rate; false when
// nothing more comes.
bool OggStream::produce() {
    const int64_t first = out_end();
    const int64_t last = std::min(first + kStreamBlockFrames, frames_);
    drop_source_before(static_cast<int64_t>(static_cast<double>(first) * step_));
    if (rate_ == kMixRate) return copy_source(first, last);
    for (int64_t m = first; m < last; ++m) {
        const double pos = static_cast<double>(m) * step_;
        const int64_t a = std::min(static_cast<int64_t>(pos), source_frames_ - 1);
        pull_source(a + 1);
        if (a >= source_end()) break;  // the data ends before the header said
        const int64_t b = std::min({a + 1, source_frames_ - 1, source_end() - 1});
        const float t = static_cast<float>(pos - static_cast<double>(a));
        const float* fa = &source_[static_cast<size_t>(a - source_start_) * kMixChannels];
        const float* fb = &source_[static_cast<size_t>(b - source_start_) * kMixChannels];
        out_.push_back(fa[0] + (fb[0] - fa[0]) * t);
        out_.push_back(fa[1] + (fb[1] - fa[1]) * t);
    }
    return out_end() > first;
}

// At the mix rate every mix frame is the source frame itself.
bool OggStream::copy_source(int64_t first, int64_t last) {
    pull_source(last);
    const int64_t end = std::min(last, source_end());
    if (end <= first) return false;
    const auto from = source_.begin() + (first - source_start_) * kMixChannels;
    out_.insert(out_.end(), from, from + (end - first) * kMixChannels);
    return true;
}

void OggStream::drop_source_before(int64_t source_frame) {
    const int64_t drop = std::clamp<int64_t>(source_frame - source_start_, 0,
                                             static_cast<int64_t>(source_.size()) / kMixChannels);
    source_.erase(source_.begin(), source_.begin() + drop * kMixChannels);
    source_start_ += drop;
}

// Decodes until the source frame is held; false when the decoder has nothing more.
bool OggStream::pull_source(int64_t source_frame) {
    while (source_end() <= source_frame && !source_done_)
        decode_packet();
    return source_end() > source_frame;
}

// One packet: mono is copied to both sides, channels past the second are dropped; a hole in
// the data is skipped, any other error ends the sound.
bool OggStream::decode_packet() {
    float** pcm = nullptr;
    int link = 0;
    const long n = ov_read_float(vf_->get(), &pcm, 4096, &link);
    if (n == OV_HOLE) return true;
    if (n == 0) return stop({});
    if (n < 0) return stop("corrupt audio data");
    const vorbis_info* info = ov_info(vf_->get(), link);
    if (!info || info->channels != channels_ || info->rate != rate_)
        return stop("changes channel count or rate part way");
    decoded_ += n;
    const float* right = channels_ > 1 ? pcm[1] : pcm[0];
    const size_t at = source_.size();
    source_.resize(at + static_cast<size_t>(n) * kMixChannels);
    float* to = source_.data() + at;
    for (long i = 0; i < n; ++i) {
        to[2 * i] = pcm[0][i];
        to[2 * i + 1] = right[i];
    }
    return true;
}

bool OggStream::stop(std::string why) {
    source_done_ = true;
    error_ = std::move(why);
    return false;
}

}  // namespace lf
