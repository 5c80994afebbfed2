#pragma once
// The game's clock: frames at 60 a second. The real clock paces frames to wall time and reports
// the real frame time; the virtual clock advances exactly 1/60 s a frame (or an injected delta).
#include <chrono>
#include <cstdint>
#include <optional>

namespace lf {

inline constexpr int kFrameRate = 60;
inline constexpr double kFrameSeconds = 1.0 / kFrameRate;

class Clock {
  public:
    virtual ~Clock() = default;
    // Waits (real clock) until the next frame may begin, then starts it.
    virtual void begin_frame() = 0;
    // Seconds the last frame took (the runtime's delta time).
    virtual double delta() const = 0;
    // Seconds of game time since the clock started.
    virtual double now() const = 0;
    virtual bool is_virtual() const = 0;
    int64_t frame() const { return frame_; }

  protected:
    int64_t frame_ = 0;
};

class VirtualClock final : public Clock {
  public:
    void begin_frame() override;
    double delta() const override { return delta_; }
    double now() const override { return now_; }
    bool is_virtual() const override { return true; }
    // The delta of the coming frames (tests of frame-time factors); reset() goes back to 1/60.
    void set_delta(double seconds) { next_delta_ = seconds; }
    void reset_delta() { next_delta_.reset(); }
    // Moves game time on without a frame (time-outs measured in virtual time).
    void advance(double seconds) { now_ += seconds; }

  private:
    double delta_ = kFrameSeconds;
    double now_ = 0;
    std::optional<double> next_delta_;
};

class RealClock final : public Clock {
  public:
    RealClock();
    void begin_frame() override;
    double delta() const override { return delta_; }
    double now() const override;
    bool is_virtual() const override { return false; }

  private:
    using Steady = std::chrono::steady_clock;
    Steady::time_point start_;
    Steady::time_point last_;
    Steady::time_point next_;
    double delta_ = kFrameSeconds;
};

}  // namespace lf
