/*
 * Converts between Unix seconds and day-count date-times by offset and scale alone.
 */
#include "core/dates.h"

#include <cmath>

namespace lf::core {

DateTime date_from_unix(int64_t seconds) {
    return kY2kDate + static_cast<double>(seconds - kY2kUnix) / kSecondsPerDay;
}

int64_t date_to_unix(DateTime datetime) {
    // Rounding absorbs the tiny error a fraction of a day carries in a double.
    return static_cast<int64_t>(std::llround((datetime - kUnixEpochDate) * kSecondsPerDay));
}

}  // namespace lf::core
