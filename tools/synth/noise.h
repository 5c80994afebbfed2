#pragma once
// Seeded white noise: the same seed gives the same samples on every run and machine.
#include <cstdint>

namespace lf::synth {

class Noise {
  public:
    explicit Noise(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    // A uniform sample in -1..1.
    float next();
    // A uniform number in 0..1.
    double uniform();
    // A whole number from 0 to count - 1.
    int below(int count);

  private:
    uint64_t bits();
    uint64_t state_;
};

}  // namespace lf::synth
