#pragma once
// Band-limited oscillators (polyBLEP edges on saw and square) and pitch helpers.
#include <cstdint>

namespace lf::synth {

enum class Wave : uint8_t { sine, triangle, saw, square };

// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractions detune.
double midi_hz(double note);

class Oscillator {
  public:
    Oscillator(Wave wave, double hz, double phase = 0);
    void set_hz(double hz);
    float next();

  private:
    Wave wave_;
    double phase_;  // 0..1
    double step_;   // cycles per sample
    float triangle_state_ = 0;
};

}  // namespace lf::synth
