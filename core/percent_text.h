#pragma once
// A percentage as the game shows it: a whole number without decimals, any other with two
// ("75", "78.33", "12.50"). The end screen's figures and the profile's win rate use it.
#include <string>

namespace lf::core {

// A value that is not a finite number reads as 0.
std::string percent_text(double percent);

}  // namespace lf::core
