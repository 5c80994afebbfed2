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

namespace lf::test {
namespace {

// Sets another alarm from inside an alarm handler: on itself (a later index) and on a partner
// made after it. Neither may count down in the pass that set it.
class obj_chain : public Instance {
  public:
    LF_OBJECT(obj_chain)
    Ref<obj_alarm_clock> partner;
    std::vector<int64_t> second;
    void on_alarm(int n) override {
        if (n == 0) {
            alarm[5] = 2;
            if (auto* p = partner.get()) p->alarm[0] = 2;
        } else if (n == 5) {
            second.push_back(game().frame());
        }
    }
};

TEST(Alarms, SetDuringTheAlarmPassFirstCountsOnTheNextFrame) {
    Game g;
    add_room(g, "room_a");
    g.start("room_a");
    auto chain = g.world().create<obj_chain>(0, 0);
    auto partner = g.world().create<obj_alarm_clock>(0, 0);
    chain->partner = partner;
    chain->alarm[0] = 1;
    g.run_frames(6);
    EXPECT_EQ(chain->second, (std::vector<int64_t>{3}));  // set on frame 1, fires 2 frames later
    EXPECT_EQ(partner->fired, (std::vector<int64_t>{3}));
}

}  // namespace
}  // namespace lf::test
