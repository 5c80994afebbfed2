#pragma once
// The game's random numbers: one seedable generator per game.
#include <cstdint>
#include <initializer_list>
#include <random>
#include <stdexcept>
#include <vector>

namespace lf {

class Rng {
  public:
    explicit Rng(uint64_t seed = 0) { set_seed(seed); }
    void set_seed(uint64_t seed) {
        seed_ = seed;
        engine_.seed(seed);
    }
    uint64_t seed() const { return seed_; }
    // A new seed from the machine's clock (the runtime's randomise).
    void randomize();

    // A whole number from 0 to n, both included (n may be negative).
    int64_t irandom(int64_t n);
    // A whole number from a to b, both included, in either order.
    int64_t irandom(int64_t a, int64_t b);
    // A real number from 0 to n (n excluded).
    double random(double n);
    double random_range(double a, double b);
    template <class T>
    T choose(std::initializer_list<T> options) {
        return choose(std::vector<T>(options));
    }
    template <class T>
    T choose(const std::vector<T>& options) {
        if (options.empty()) throw std::invalid_argument("choose: no options");
        return options[static_cast<size_t>(irandom(0, static_cast<int64_t>(options.size()) - 1))];
    }
    std::mt19937_64& engine() { return engine_; }

  private:
    std::mt19937_64 engine_;
    uint64_t seed_ = 0;
};

}  // namespace lf
