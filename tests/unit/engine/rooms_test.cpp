/*
 * Checks what happens when the room changes or restarts, what persistent instances carry along,
 * and how layers act on the instances placed in them. A request for another room only takes effect
 * later in a step, so the tests ask first, then step, then look at the trace or the world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "trace.h"

namespace lf::test {
namespace {

using ::testing::ElementsAre;

// Asks for room_b in its step.
class obj_leaver : public obj_tracer {
  public:
    LF_OBJECT(obj_leaver)
    void on_step() override {
        obj_tracer::on_step();
        // The counter already includes the running frame here, so this is true in the second step
        // after the start.
        if (game().frame() == 2) world().room_goto("room_b");
    }
};

// Places a T whose trace lines carry the given tag. The pointer is captured, not the text, so the
// tag must outlive the room definition; string literals do.
template <class T>
PlacedInstance tagged(const char* tag) {
    PlacedInstance p = place<T>(0, 0);
    p.create = [tag](World& w, double x, double y, double d, int) -> Ref<Instance> {
        // The tag is set by the initialiser handed to create(), which runs before the create
        // event; set afterwards, the first line would read "t:create".
        return w.create<T>(x, y, d, [tag](T& t) { t.tag = tag; });
    };
    return p;
}

TEST(Rooms, ChangeRequestedMidStepRunsInTheRuntimeOrder) {
    Game g;
    add_room(g, "room_a", {tagged<obj_leaver>("a"), tagged<obj_tracer>("b")});
    add_room(g, "room_b", {tagged<obj_tracer>("c"), tagged<obj_tracer>("d")},
             [](Game& game) { trace(game).add("creation_code"); });
    g.start("room_a");
    // Created after the placed instances, so p comes last in the old room, yet first in the new
    // one, where it is older than c and d.
    auto p = g.world().create<obj_tracer>(0, 0, 0, [](obj_tracer& t) { t.tag = "p"; });
    p->persistent = true;
    // Frame 1 passes without a request, and its lines are dropped together with those of the
    // start.
    g.step();
    take(g);

    g.step();  // frame 2: a asks to leave during its step
    std::vector<std::string> lines;
    for (auto& l : take(g))
        if (!l.ends_with("begin_step") && !l.ends_with("draw_gui")) lines.push_back(l);
    EXPECT_THAT(lines, ElementsAre(
                           // the rest of the frame runs first
                           "a:step", "b:step", "p:step", "a:end_step", "b:end_step", "p:end_step",
                           // then room end to everyone, removal without destroy events
                           "a:room_end", "b:room_end", "p:room_end",
                           // the new room's instances in listed order, then its creation code
                           "c:create", "d:create", "creation_code",
                           // room start: persistent first
                           "p:room_start", "c:room_start", "d:room_start",
                           // the new room is drawn in the same frame
                           "p:draw", "c:draw", "d:draw"));
    EXPECT_EQ(g.world().room_name(), "room_b");
    // c, d and the persistent p; a and b went with the old room.
    EXPECT_EQ(g.world().count<obj_tracer>(), 3);
    EXPECT_FALSE(g.world().exists<obj_leaver>());
}

TEST(Rooms, RestartRebuildsTheRoomAndUnknownRoomsAreRefused) {
    Game g;
    add_room(g, "room_a", {tagged<obj_tracer>("a")});
    g.start("room_a");
    InstanceId before = g.world().first<obj_tracer>().id();
    // The restart waits for the step below. The refused request that follows must not cancel it,
    // which the new id at the end proves.
    g.world().room_restart();
    g.world().room_goto("room_nowhere");  // logged and ignored
    g.step();
    EXPECT_EQ(g.world().room_name(), "room_a");
    EXPECT_NE(g.world().first<obj_tracer>().id(), before);
}

class obj_ticker : public Instance {
  public:
    LF_OBJECT(obj_ticker)
    std::vector<std::string> fired_in;
    void on_alarm(int) override { fired_in.push_back(world().room_name()); }
};

TEST(Rooms, PersistentInstancesKeepTheirAlarmsAcrossRooms) {
    Game g;
    add_room(g, "room_a");
    add_room(g, "room_b");
    g.start("room_a");
    auto t = g.world().create<obj_ticker>(0, 0);
    t->persistent = true;
    // Four frames leave 6 and five more leave 1, the frame that changes the room included, so the
    // alarm fires in the tenth frame, already in room_b.
    t->alarm[3] = 10;
    g.run_frames(4);
    g.world().room_goto("room_b");
    g.run_frames(5);
    ASSERT_TRUE(t.exists());
    EXPECT_EQ(t->alarm[3], 1);
    g.step();
    EXPECT_THAT(t->fired_in, ElementsAre("room_b"));
}

TEST(Rooms, LayersGiveDepthAndCanBeDeactivated) {
    Game g;
    RoomDef def;
    def.name = "room_layers";
    Layer front, back;
    front.name = "front", front.depth = -100;
    back.name = "back", back.depth = 200;
    def.layers = {front, back};
    // Listed back first, so the first instance has depth 200: the query follows the listed order,
    // not the depth.
    def.instances = {place<obj_tracer>(0, 0, "back"), place<obj_tracer>(0, 0, "front")};
    g.rooms().add(def);
    g.start("room_layers");
    auto all = g.world().every<obj_tracer>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->depth, 200);
    EXPECT_EQ(all[1]->depth, -100);
    g.world().set_layer_active("back", false);
    EXPECT_EQ(g.world().count<obj_tracer>(), 1);
    take(g);
    g.step();
    auto lines = take(g);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "t:step"), 1);  // the inactive one is skipped
    // Both are counted again, so deactivating a layer hides its instances without destroying them.
    g.world().set_layer_active("back", true);
    EXPECT_EQ(g.world().count<obj_tracer>(), 2);
}

}  // namespace
}  // namespace lf::test
