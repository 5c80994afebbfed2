// Percentages as the game writes them: whole numbers bare, others with two decimals, and
// anything that is not a number as 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/percent_text.h"

namespace lf::test {
namespace {

TEST(PercentText, WholeBareOthersWithTwoDecimals) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {50, "50"},
        {100, "100"},
        {12.5, "12.50"},
        {200.0 / 3, "66.67"},
        {100.0 / 3, "33.33"},
        {99.999, "100.00"},
        {-25, "-25"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::percent_text(c.value), c.text) << c.value;
    // A whole number too large for the integer form still comes out as digits.
    EXPECT_EQ(core::percent_text(1e20).rfind("100000000000000000000", 0), 0u);
}

}  // namespace
}  // namespace lf::test
