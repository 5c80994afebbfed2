#pragma once
// Date-time numbers as the game keeps them: days (with the time of day as the fraction) since
// 1899-12-30 00:00:00, in UTC. Unix times are whole seconds since 1970-01-01 00:00:00 UTC.
#include <cstdint>

namespace lf::core {

using DateTime = double;

inline constexpr double kSecondsPerDay = 86400;
inline constexpr DateTime kUnixEpochDate = 25569;  // 1970-01-01
inline constexpr DateTime kY2kDate = 36526;        // 2000-01-01
inline constexpr int64_t kY2kUnix = 946684800;

// The date-time of a Unix instant: 2000-01-01 plus the seconds since then.
DateTime date_from_unix(int64_t seconds);
// The Unix time of a date-time, rounded to a whole second.
int64_t date_to_unix(DateTime datetime);

}  // namespace lf::core
