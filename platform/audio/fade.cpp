/*
 * Computes linear gain ramps in mix frames; a new fade starts from the current value, so
 * redirecting one midway makes no jump.
 */
#include "platform/audio/fade.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_types.h"

namespace lf {

double clamp_gain(double gain) {
    return std::isnan(gain) ? 0.0 : std::clamp(gain, 0.0, 1.0);
}

int64_t fade_frames(double ms) {
    // The negated test sends NaN to 0 as well; 250 ms gives 11025 frames.
    if (!(ms > 0)) return 0;
    return std::llround(std::min(ms, 3.6e6) * kMixRate / 1000.0);
}

void Fade::start(double target, int64_t frames) {
    from_ = value();
    to_ = clamp_gain(target);
    length_ = std::max<int64_t>(frames, 0);
    elapsed_ = 0;
}

double Fade::value_at(int64_t offset) const {
    const int64_t t = elapsed_ + offset;
    if (t >= length_) return to_;
    return from_ + (to_ - from_) * static_cast<double>(t) / static_cast<double>(length_);
}

void Fade::advance(int64_t frames) {
    elapsed_ = std::min(elapsed_ + frames, length_);
}

}  // namespace lf
