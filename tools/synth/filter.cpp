/*
 * Each filter turns its cutoff into coefficients when the cutoff is set, then carries a little
 * state from one sample to the next, so samples must come in order and each voice needs a filter
 * of its own.
 */
#include "tools/synth/filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/buffer.h"

namespace lf::synth {

Svf::Svf(FilterMode mode, double cutoff_hz, double q) : mode_(mode), k_(1 / q) {
    set_cutoff(cutoff_hz);
}

void Svf::set_cutoff(double cutoff_hz) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff is held to
    // 0.45 of the rate at most.
    const double nyquist_safe = std::clamp(cutoff_hz, 10.0, kRate * 0.45);
    g_ = std::tan(std::numbers::pi * nyquist_safe / kRate);
    a1_ = 1 / (1 + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

float Svf::process(float in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::lowpass:
            return static_cast<float>(v2);
        case FilterMode::bandpass:
            return static_cast<float>(v1);
        case FilterMode::highpass:
            break;
    }
    // What is left of the input after the band and low parts is the high part.
    return static_cast<float>(in - k_ * v1 - v2);
}

OnePole::OnePole(double cutoff_hz) : a_(1 - std::exp(-2 * std::numbers::pi * cutoff_hz / kRate)) {}

float OnePole::process(float in) {
    state_ += a_ * (in - state_);
    return static_cast<float>(state_);
}

}  // namespace lf::synth
