#pragma once
// Upper-casing of UTF-8 text for the languages the game ships: ASCII, the accented Latin
// letters and the Polish ones. Other characters are kept as they are.
#include <string>
#include <string_view>

namespace lf::ui {

std::string utf8_upper(std::string_view text);

}  // namespace lf::ui
