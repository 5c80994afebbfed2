/*
 * Produces a waveform one sample at a time from a phase that runs from 0 to 1 and is moved on
 * after each sample. The jumps of saw and square are softened by a correction that depends on the
 * phase and the step, so both have to stay in cycles.
 */
#include "tools/synth/oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/synth/buffer.h"

namespace lf::synth {

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0 over one sample either side.
double blep(double phase, double step) {
    // Just after the jump the residual rises from -1 to 0, and just before it from 0 to 1. At
    // phase 0 a square gives 1 + (-1) = 0, the middle of its jump. A step of 0 enters neither
    // branch, so nothing is divided by it.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double wrapped(double phase) {
    // Taking the floor also brings negative phases into range: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

}  // namespace

double midi_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Oscillator::Oscillator(Wave wave, double hz, double phase) : wave_(wave), phase_(wrapped(phase)) {
    set_hz(hz);
}

void Oscillator::set_hz(double hz) {
    // Only the step changes and the phase carries on, so the pitch can move during a note without
    // a jump in the wave.
    step_ = hz / kRate;
}

float Oscillator::next() {
    double value = 0;
    switch (wave_) {
        case Wave::sine:
            value = std::sin(2 * std::numbers::pi * phase_);
            break;
        case Wave::saw:
            value = 2 * phase_ - 1 - blep(phase_, step_);
            break;
        case Wave::square:
        case Wave::triangle: {
            value = phase_ < 0.5 ? 1 : -1;
            // The square rises at phase 0 and falls at 0.5; the half-cycle shift puts the falling
            // edge where the residual expects its jump.
            value += blep(phase_, step_) - blep(wrapped(phase_ + 0.5), step_);
            if (wave_ == Wave::triangle) {
                // A leaky integral of the square is a band-limited triangle.
                triangle_state_ =
                    static_cast<float>(step_ * 4 * value + (1 - step_) * triangle_state_);
                value = triangle_state_;
            }
            break;
        }
    }
    phase_ = wrapped(phase_ + step_);
    return static_cast<float>(value);
}

}  // namespace lf::synth
