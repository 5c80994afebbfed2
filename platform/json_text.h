#pragma once
// JSON text from and to the outside: replies, request bodies, stored files. Encoding never
// throws (bytes that are not UTF-8 become U+FFFD), and a text nested deeper than any of our
// formats needs is refused before it is decoded, so nothing later walks a deep value.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace lf {

inline constexpr std::size_t kMaxJsonDepth = 256;

// Whether the arrays and objects of `text` nest at most `max_depth` deep; brackets inside
// strings do not count. One pass, no recursion.
bool json_nesting_within(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

// `value` as compact JSON text; invalid UTF-8 in its strings is replaced, never thrown on.
std::string json_dump(const Value& value);

}  // namespace lf
