#pragma once
// One playing copy's music, decoded ahead of the mixer by the decode pool. The blocks are the
// ones the copy's own decoder would give when asked in turn, whoever decodes them, so what is
// heard does not depend on how fast the workers run: when the mixer reaches a block no worker
// has finished, it waits for the one block a worker is on, or decodes the block itself.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/decode_pool.h"
#include "platform/audio/ogg_stream.h"

namespace lf {

// Mix frames a copy's music is decoded ahead of its play position: enough that a worker the
// system holds off for a moment does not leave the mixer waiting.
inline constexpr int64_t kFeedAheadFrames = 8 * kStreamBlockFrames;

class MusicFeed final : public DecodeJob {
  public:
    explicit MusicFeed(std::unique_ptr<OggStream> stream);

    // The mixer's side. Decoded frames from `frame` on, as OggStream::read gives them; the
    // frames stay valid until the next read.
    std::span<const float> read(int64_t frame);
    // Asks for the frames a little past `frame`; true when the feed has work for a worker and
    // none has it yet.
    bool want(int64_t frame);
    // Frames taken from the decoder so far, and the sample bytes held now.
    int64_t decoded_frames() const;
    size_t held_bytes() const;

    // A worker's side: decodes the next wanted block.
    bool work() override;

  private:
    struct Block {
        int64_t start = 0;
        std::vector<float> samples;
        int64_t end() const { return start + static_cast<int64_t>(samples.size()) / kMixChannels; }
    };
    bool has_work() const;
    void move_to(int64_t frame);
    void drop_before(int64_t frame);
    void decode_next(std::unique_lock<std::mutex>& lock);

    // Only whoever set `busy_` touches the decoder.
    const std::unique_ptr<OggStream> stream_;
    const int64_t frames_;

    mutable std::mutex mutex_;
    std::condition_variable idle_;  // `busy_` went false
    std::deque<Block> blocks_;      // back to back from begin_ to end_
    int64_t begin_ = 0, end_ = 0;
    bool ended_ = false;        // the sound has nothing after end_
    int64_t run_ = 0;           // counts moves: a block decoded before one is thrown away
    int64_t wanted_ = 0;        // decode up to here
    bool busy_ = false;         // someone is decoding
    bool with_pool_ = false;    // queued or at work on a worker
    std::vector<float> spare_;  // a played block's storage, for the next one
    int64_t decoded_ = 0;
    size_t stream_bytes_ = 0;
};

}  // namespace lf
