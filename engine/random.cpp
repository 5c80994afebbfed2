/*
 * Draws numbers through standard distributions over one seeded engine, ordering the bounds first
 * because those need a <= b; irandom(-3) picks from -3 to 0.
 */
#include "engine/random.h"

#include <chrono>

namespace lf {

void Rng::randomize() {
    set_seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int64_t Rng::irandom(int64_t n) {
    return irandom(0, n);
}

int64_t Rng::irandom(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int64_t>(a, b)(engine_);
}

double Rng::random(double n) {
    return random_range(0, n);
}

double Rng::random_range(double a, double b) {
    // Returns without advancing the engine's sequence.
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    return std::uniform_real_distribution<double>(a, b)(engine_);
}

}  // namespace lf
