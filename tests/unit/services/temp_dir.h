#pragma once
// A fresh folder per test, and draining the async queue.
#include <vector>

#include "tests/support/temp_dir/temp_dir.h"

namespace lf::test {

// Everything the queue holds, as (kind, data) in arrival order.
inline std::vector<AsyncEvent> drain(AsyncQueue& queue) {
    auto events = queue.take();
    return {events.begin(), events.end()};
}

}  // namespace lf::test
