#pragma once
// Reading one member of a record without adding it.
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

}  // namespace lf::core
