#pragma once
// Which pages the device may open: http and https only, with a host and no control characters.
#include <string_view>

namespace lf {

bool is_openable_url(std::string_view url);

}  // namespace lf
