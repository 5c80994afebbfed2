/*
 * Steps one 64-bit state and scales its output into the asked range, so draws of different kinds
 * share a single sequence and their order matters.
 */
#include "tools/synth/noise.h"

namespace lf::synth {

uint64_t Noise::bits() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
}

double Noise::uniform() {
    // The top 53 bits fill a double exactly, so the result stays below 1 and `below` never reaches
    // `count`.
    return static_cast<double>(bits() >> 11) / static_cast<double>(1ull << 53);
}

float Noise::next() {
    return static_cast<float>(uniform() * 2 - 1);
}

int Noise::below(int count) {
    return count <= 1 ? 0 : static_cast<int>(uniform() * count);
}

}  // namespace lf::synth
