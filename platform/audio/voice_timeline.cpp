/*
 * Keeps a list of position changes and finds the one in force at the heard frame by binary search.
 */
#include "platform/audio/voice_timeline.h"

#include <algorithm>

namespace lf {

void VoiceTimeline::mark(int64_t at, int64_t frame, bool moving) {
    // Changes made between two blocks are heard together: the last one holds.
    if (!marks_.empty() && marks_.back().at >= at) marks_.pop_back();
    marks_.push_back({at, frame, moving});
}

int64_t VoiceTimeline::frame_at(int64_t heard, int64_t length, bool loop) const {
    if (marks_.empty()) return 0;
    auto after = std::upper_bound(marks_.begin(), marks_.end(), heard,
                                  [](int64_t h, const Mark& m) { return h < m.at; });
    const Mark& m = after == marks_.begin() ? marks_.front() : *(after - 1);
    // A moving mark at 100 with frame 0, heard at 250, gives 150; in a track of 100 frames that
    // wraps to 50 when looping and stops at 100 otherwise.
    const int64_t frame = m.frame + (m.moving ? std::max<int64_t>(heard - m.at, 0) : 0);
    if (loop && length > 0) return frame % length;
    return std::min(frame, length);
}

void VoiceTimeline::forget_before(int64_t heard) {
    // The mark in force at `heard` stays, as frame_at still needs it: with marks at 0, 100 and
    // 300, hearing 200 drops only the first.
    auto replaced = std::upper_bound(marks_.begin(), marks_.end(), heard,
                                     [](int64_t h, const Mark& m) { return h < m.at; });
    if (replaced != marks_.begin()) marks_.erase(marks_.begin(), replaced - 1);
}

}  // namespace lf
