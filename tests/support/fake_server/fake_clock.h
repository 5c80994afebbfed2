#pragma once
// The server's time in Unix seconds: fixed (tests set and advance it) or the machine's.
#include <cstdint>
#include <optional>

namespace lf {

class FakeClock {
  public:
    static constexpr std::int64_t kDefaultStart = 1'700'000'000;

    std::int64_t now() const;
    void set(std::int64_t unix_seconds) { fixed_ = unix_seconds; }
    // From the current time on; a clock on the machine's time becomes fixed at its value.
    void advance(std::int64_t seconds) { fixed_ = now() + seconds; }
    void use_real_time() { fixed_.reset(); }

  private:
    std::optional<std::int64_t> fixed_ = kDefaultStart;
};

}  // namespace lf
