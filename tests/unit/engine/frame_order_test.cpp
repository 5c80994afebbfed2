/*
 * Checks the order of events within a Game's step and how the frame clock advances. The event
 * tests put recording objects in a room, run one step and compare the recorded lines with the
 * expected sequence. take() both reads and empties the trace, so calling it just before the step
 * confines the comparison to that frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "trace.h"

namespace lf::test {
namespace {

using ::testing::ElementsAre;

TEST(FrameOrder, EventsRunInTheRuntimeOrder) {
    Game g;
    add_room(g, "room_a", {place<obj_tracer>(10, 10)});
    g.start("room_a");
    take(g);

    auto t = g.world().first<obj_tracer>();
    // An alarm of 1 runs out in the very next frame, so one step is enough to see it.
    t->alarm[0] = 1;
    g.async_queue().push(AsyncKind::Http, Value::object());
    g.step();
    EXPECT_THAT(take(g), ElementsAre("t:async:http", "t:begin_step", "t:alarm0", "t:step",
                                     "t:end_step", "t:draw", "t:draw_gui"));
}

TEST(FrameOrder, InstancesRunInCreationOrderAndDrawByDepth) {
    Game g;
    add_room(g, "room_a");
    g.start("room_a");
    auto make = [&](const char* tag, double depth) {
        g.world().create<obj_tracer>(0, 0, depth, [tag](obj_tracer& t) { t.tag = tag; });
    };
    make("a", 0);
    make("b", 10);  // deeper: drawn first
    make("c", 0);   // same depth as a: after it
    take(g);
    g.step();
    std::vector<std::string> steps, draws;
    for (auto& line : take(g)) {
        // The colon matters: "a:begin_step" ends in "_step" but not in ":step", so the begin and
        // end steps stay out.
        if (line.ends_with(":step")) steps.push_back(line);
        if (line.ends_with(":draw")) draws.push_back(line);
    }
    EXPECT_THAT(steps, ElementsAre("a:step", "b:step", "c:step"));
    EXPECT_THAT(draws, ElementsAre("b:draw", "a:draw", "c:draw"));
}

TEST(FrameOrder, DrawRunsOncePerVisibleViewWithViewCurrentSet) {
    class obj_view_probe : public Instance {
      public:
        LF_OBJECT(obj_view_probe)
        void on_draw() override {
            trace(game()).add("view" + std::to_string(world().view_current));
        }
    };
    Game g;
    RoomDef def;
    def.name = "room_views";
    def.views_enabled = true;
    def.views[0].visible = true;
    // Hidden on purpose: the drawn views must jump from 0 to 4.
    def.views[1].visible = false;
    def.views[4].visible = true;
    g.rooms().add(def);
    g.start("room_views");
    g.world().create<obj_view_probe>(0, 0);
    g.step();
    EXPECT_THAT(take(g), ElementsAre("view0", "view4"));
}

TEST(FrameOrder, VirtualClockAdvancesOneSixtiethPerFrame) {
    Game g;
    add_room(g, "room_a");
    g.start("room_a");
    g.run_frames(60);
    EXPECT_EQ(g.frame(), 60);
    EXPECT_DOUBLE_EQ(g.clock().delta(), 1.0 / 60);
    // The time lags the frame count by one: after 60 frames it reads 59 deltas.
    EXPECT_NEAR(g.clock().now(), 59.0 / 60, 1e-9);
    g.virtual_clock()->set_delta(0.02);
    g.step();
    EXPECT_DOUBLE_EQ(g.clock().delta(), 0.02);
}

}  // namespace
}  // namespace lf::test
