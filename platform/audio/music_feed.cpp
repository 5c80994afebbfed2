#include "platform/audio/music_feed.h"

#include <algorithm>
#include <utility>

namespace lf {
namespace {

int64_t frames_in(const std::vector<float>& samples) {
    return static_cast<int64_t>(samples.size()) / kMixChannels;
}

}  // namespace

MusicFeed::MusicFeed(std::unique_ptr<OggStream> stream)
    : stream_(std::move(stream)), frames_(stream_->frames()) {}

// [SECTION] The mixer's side

// A block not decoded yet is waited for while a worker is on it (one block's decoding at most),
// else decoded here: either way it is the decoder's next block, so the frames are the same.
std::span<const float> MusicFeed::read(int64_t frame) {
    if (frame < 0 || frame >= frames_) return {};
    std::unique_lock lock(mutex_);
    if (frame < begin_ || frame > end_) move_to(frame);
    drop_before(frame);
    while (frame == end_ && !ended_) {
        if (busy_)
            idle_.wait(lock);
        else
            decode_next(lock);
    }
    for (const Block& b : blocks_)
        if (frame < b.end())
            return std::span<const float>(b.samples).subspan(static_cast<size_t>(frame - b.start) *
                                                             kMixChannels);
    return {};
}

bool MusicFeed::want(int64_t frame) {
    std::lock_guard lock(mutex_);
    wanted_ = std::min(frame + kFeedAheadFrames, frames_);
    if (with_pool_ || !has_work()) return false;
    with_pool_ = true;
    return true;
}

int64_t MusicFeed::decoded_frames() const {
    std::lock_guard lock(mutex_);
    return decoded_;
}

size_t MusicFeed::held_bytes() const {
    std::lock_guard lock(mutex_);
    size_t floats = spare_.capacity();
    for (const Block& b : blocks_)
        floats += b.samples.capacity();
    return floats * sizeof(float) + stream_bytes_;
}

// [SECTION] Decoding

bool MusicFeed::work() {
    std::unique_lock lock(mutex_);
    if (!busy_ && has_work()) decode_next(lock);
    if (!busy_ && has_work()) return true;
    with_pool_ = false;
    return false;
}

bool MusicFeed::has_work() const {
    return !ended_ && end_ < wanted_;
}

// The decoder goes there with the next block it gives; what it gave before is not this run's.
void MusicFeed::move_to(int64_t frame) {
    ++run_;
    blocks_.clear();
    begin_ = end_ = frame;
    ended_ = false;
    wanted_ = std::min(frame + kFeedAheadFrames, frames_);
}

// Played blocks go; the storage of one is kept for the next block decoded.
void MusicFeed::drop_before(int64_t frame) {
    while (!blocks_.empty() && blocks_.front().end() <= frame) {
        spare_.swap(blocks_.front().samples);
        blocks_.pop_front();
    }
    begin_ = blocks_.empty() ? end_ : blocks_.front().start;
}

// Called with the lock held and nobody decoding; decodes with the lock let go.
void MusicFeed::decode_next(std::unique_lock<std::mutex>& lock) {
    busy_ = true;
    const int64_t run = run_, from = end_;
    std::vector<float> block = std::exchange(spare_, {});
    lock.unlock();
    stream_->take(from, block);
    const int64_t decoded = stream_->decoded_frames();
    const size_t bytes = stream_->held_bytes();
    lock.lock();
    busy_ = false;
    decoded_ = decoded;
    stream_bytes_ = bytes;
    if (run == run_ && block.empty()) ended_ = true;
    if (run == run_ && !block.empty()) {
        end_ += frames_in(block);
        blocks_.push_back({from, std::move(block)});
    }
    idle_.notify_all();
}

}  // namespace lf
