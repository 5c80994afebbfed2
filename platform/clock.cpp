#include "platform/clock.h"

#include <thread>

namespace lf {

void VirtualClock::begin_frame() {
    delta_ = next_delta_.value_or(kFrameSeconds);
    if (frame_ > 0) now_ += delta_;
    ++frame_;
}

RealClock::RealClock() : start_(Steady::now()), last_(start_), next_(start_) {}

void RealClock::begin_frame() {
    const auto period =
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(kFrameSeconds));
    // Never faster than 60 a second; a late frame starts at once and the schedule catches up.
    auto now = Steady::now();
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        now = Steady::now();
    }
    next_ = (now - next_ > period * 4) ? now + period : next_ + period;
    delta_ = frame_ > 0 ? std::chrono::duration<double>(now - last_).count() : kFrameSeconds;
    last_ = now;
    ++frame_;
}

double RealClock::now() const {
    return std::chrono::duration<double>(Steady::now() - start_).count();
}

}  // namespace lf
