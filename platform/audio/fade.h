#pragma once
// A gain that moves linearly to a target over a number of mix frames.
#include <cstdint>

namespace lf {

// Gains are 0..1; anything else (NaN included) is clamped into that range.
double clamp_gain(double gain);

// Converts a fade time in milliseconds to mix frames (0 or less: at once).
int64_t fade_frames(double ms);

class Fade {
  public:
    explicit Fade(double gain = 1.0) : from_(clamp_gain(gain)), to_(from_) {}

    // Starts a fade from the current value; 0 frames sets the target at once.
    void start(double target, int64_t frames);
    // The value `offset` frames after the current one.
    double value_at(int64_t offset) const;
    double value() const { return value_at(0); }
    double target() const { return to_; }
    // Whether the fade is over: every value from now on is the target.
    bool settled() const { return elapsed_ >= length_; }
    void advance(int64_t frames);

  private:
    double from_;
    double to_;
    int64_t length_ = 0;
    int64_t elapsed_ = 0;
};

}  // namespace lf
