#pragma once
// File search masks as the game writes them: "*" for any run of characters, "?" for one.
#include <string_view>

namespace lf {

bool mask_matches(std::string_view mask, std::string_view name);

}  // namespace lf
