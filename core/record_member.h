#pragma once
// Reading one member of a record without adding it.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf::core {

// The member's value; null when the record lacks it or is not a record.
inline Value member_of(const Value& record, const std::string& key) {
    if (!record.is_object()) return Value();
    auto it = record.find(key);
    return it == record.end() ? Value() : *it;
}

inline double number_or_zero(const Value& v) {
    return v.is_number() ? v.get<double>() : 0;
}

// A stored or received count as an int: held within int's range, so that a huge number cannot
// overflow the conversion.
inline int int_or_zero(const Value& v) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(number_or_zero(v), lo, hi));
}

// A received number's whole part as an int64, when it has one: beyond int64's range (or NaN)
// the conversion is undefined.
inline std::optional<std::int64_t> int64_within(double d) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    if (!(d >= -kLimit && d < kLimit)) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

}  // namespace lf::core
