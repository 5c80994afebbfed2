#include "core/percent_text.h"

#include <cmath>
#include <cstdio>

namespace lf::core {

namespace {

// Beyond this a whole number no longer fits the integer form.
constexpr double kLargestWhole = 1e15;

}  // namespace

std::string percent_text(double percent) {
    if (!std::isfinite(percent)) return "0";
    if (percent == std::floor(percent) && std::fabs(percent) < kLargestWhole)
        return std::to_string(static_cast<long long>(percent));
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", percent);
    return text;
}

}  // namespace lf::core
