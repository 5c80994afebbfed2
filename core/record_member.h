#pragma once
// Reading one member of a record without adding it.
#include <algorithm>
#include <limits>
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

}  // namespace lf::core
