// Counts read from stored or received values: any value gives an int, never an overflow.
#include "core/record_member.h"

#include <gtest/gtest.h>

#include <limits>

namespace lf::test {
namespace {

TEST(StoredCount, AnyValueGivesAnIntWithinRange) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const struct {
        Value stored;
        int count;
    } cases[] = {
        {Value(7), 7},      {Value(3.9), 3},     {Value(-2), -2},      {Value("12"), 0},
        {Value(), 0},       {Value(true), 0},    {Value(1e300), most}, {Value(-1e300), least},
        {Value(4e9), most}, {Value::array(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::int_or_zero(c.stored), c.count) << c.stored.dump();
}

}  // namespace
}  // namespace lf::test
