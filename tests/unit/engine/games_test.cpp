/*
 * Checks that a Game keeps its whole state to itself, so several can live in one process, and that
 * its random numbers depend on the seed alone. The first test changes one game and looks for
 * traces of that in the other; the second draws from two equally seeded games in lockstep.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "trace.h"

namespace lf::test {
namespace {

TEST(Games, TwoGamesInOneProcessDoNotSeeEachOther) {
    Game a, b;
    add_room(a, "room_a");
    add_room(b, "room_b");
    a.start("room_a");
    b.start("room_b");
    auto ra = a.world().create<obj_tracer>(0, 0);
    ra->persistent = true;
    b.world().create<obj_tracer>(0, 0);
    b.world().create<obj_tracer>(0, 0);
    EXPECT_EQ(a.world().count<obj_tracer>(), 1);
    EXPECT_EQ(b.world().count<obj_tracer>(), 2);
    // ids may coincide across games; a handle resolves only in its own world
    EXPECT_EQ(ra.world(), &a.world());
    // Drops the create lines, so that anything found in b's trace later must have leaked from a.
    trace(a).lines.clear();
    trace(b).lines.clear();
    a.run_frames(3);
    EXPECT_TRUE(trace(b).lines.empty());
    EXPECT_EQ(a.frame(), 3);
    EXPECT_EQ(b.frame(), 0);
    a.async_queue().push(AsyncKind::Push, Value::object());
    EXPECT_TRUE(b.async_queue().empty());
    ra->destroy();
    EXPECT_EQ(b.world().count<obj_tracer>(), 2);
    EXPECT_EQ(trace(b).lines.size(), 0u);
}

TEST(Games, RandomNumbersAreRepeatableFromASeedAndStayInRange) {
    Game a({true, 42}), b({true, 42});
    for (int i = 0; i < 200; ++i) {
        int64_t n = a.rng().irandom(100, 999);
        EXPECT_EQ(n, b.rng().irandom(999, 100));  // ends in either order
        EXPECT_GE(n, 100);
        EXPECT_LE(n, 999);
        double r = a.rng().random_range(-1.5, 1.5);
        // The result is not needed, but b must make the same draws as a, or the two sequences
        // would drift apart and the later comparisons fail.
        b.rng().random_range(-1.5, 1.5);
        EXPECT_GE(r, -1.5);
        EXPECT_LT(r, 1.5);
        EXPECT_LE(a.rng().irandom(3), 3);
        b.rng().irandom(3);
        EXPECT_EQ(a.rng().choose({'a', 'b', 'c'}), b.rng().choose({'a', 'b', 'c'}));
    }
    EXPECT_THROW(a.rng().choose(std::vector<int>{}), std::invalid_argument);
}

}  // namespace
}  // namespace lf::test
