/*
 * Renders the mixer on the caller's thread, in blocks of at most 4096 frames, until it reaches the
 * frame count of the summed time.
 */
#include "platform/audio/virtual_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/sample_loops.h"

namespace lf {

void VirtualAudioDriver::advance(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    seconds_ += seconds;
    const int64_t target = std::llround(seconds_ * kMixRate);
    // Reset after the early return, so a rejected advance keeps the earlier peak.
    peak_ = 0;
    constexpr int64_t kBlock = 4096;
    while (mixed_ < target) {
        const int64_t n = std::min(kBlock, target - mixed_);
        block_.resize(static_cast<size_t>(n) * kMixChannels);
        mixer_.render(block_);
        peak_ = std::max(peak_, peak_of(block_));
        mixed_ += n;
    }
}

}  // namespace lf
