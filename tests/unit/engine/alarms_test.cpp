#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "trace.h"

namespace lf::test {
namespace {

// Fires alarm 0 and records the frame; re-arms itself a given number of times.
class obj_alarm_clock : public Instance {
  public:
    LF_OBJECT(obj_alarm_clock)
    std::vector<int64_t> fired;
    double rearm = -1;
    int rearms_left = 0;
    void on_alarm(int n) override {
        if (n != 0) return;
        fired.push_back(game().frame());
        if (rearms_left-- > 0) alarm[0] = rearm;
    }
};

struct AlarmCase {
    double set;
    std::vector<int64_t> expected_frames;
};

class AlarmCount : public ::testing::TestWithParam<AlarmCase> {};

TEST_P(AlarmCount, FiresOnTheFrameItReachesZeroOrLess) {
    Game g;
    add_room(g, "room_a");
    g.start("room_a");
    auto a = g.world().create<obj_alarm_clock>(0, 0);
    a->alarm[0] = GetParam().set;  // set before frame 1
    g.run_frames(20);
    EXPECT_EQ(a->fired, GetParam().expected_frames);
}

INSTANTIATE_TEST_SUITE_P(Counts, AlarmCount,
                         ::testing::Values(AlarmCase{1, {1}}, AlarmCase{3, {3}},
                                           AlarmCase{15.6, {16}},  // fractional: the ceiling
                                           AlarmCase{0.5, {1}}, AlarmCase{-1, {}},
                                           AlarmCase{0, {}}));

TEST(Alarms, ReArmedInItsOwnHandlerFiresAgain) {
    Game g;
    add_room(g, "room_a");
    g.start("room_a");
    auto a = g.world().create<obj_alarm_clock>(0, 0);
    a->rearm = 3;
    a->rearms_left = 2;
    a->alarm[0] = 3;
    g.run_frames(20);
    EXPECT_EQ(a->fired, (std::vector<int64_t>{3, 6, 9}));
    EXPECT_EQ(a->alarm[0], -1);
}

TEST(Alarms, CanBeReadSwitchedOffAndRestored) {
    Game g;
    add_room(g, "room_a");
    g.start("room_a");
    auto a = g.world().create<obj_alarm_clock>(0, 0);
    a->alarm[0] = 10;
    g.run_frames(4);
    const double left = a->alarm[0];
    EXPECT_EQ(left, 6);
    a->alarm[0] = -1;
    g.run_frames(10);
    EXPECT_TRUE(a->fired.empty());
    a->alarm[0] = left;  // restore what was left
    g.run_frames(6);
    EXPECT_EQ(a->fired, (std::vector<int64_t>{20}));
}

}  // namespace
}  // namespace lf::test
