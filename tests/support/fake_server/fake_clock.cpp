/*
 * Gives the fixed time if one is set, otherwise the system clock in whole seconds.
 */
#include "tests/support/fake_server/fake_clock.h"

#include <chrono>

namespace lf {

std::int64_t FakeClock::now() const {
    if (fixed_) return *fixed_;
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace lf
