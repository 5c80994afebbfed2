#pragma once
// A state-variable filter (trapezoidal form): stable while its cutoff moves every sample, which
// the plucks and the swept effects rely on.
#include <cstdint>

namespace lf::synth {

enum class FilterMode : uint8_t { lowpass, highpass, bandpass };

class Svf {
  public:
    Svf(FilterMode mode, double cutoff_hz, double q = 0.707);
    void set_cutoff(double cutoff_hz);
    float process(float in);

  private:
    FilterMode mode_;
    double k_;
    double g_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// A one-pole low-pass for gentle smoothing (noise colour, tone controls).
class OnePole {
  public:
    explicit OnePole(double cutoff_hz);
    float process(float in);

  private:
    double a_;
    double state_ = 0;
};

}  // namespace lf::synth
