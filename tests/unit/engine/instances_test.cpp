/*
 * Checks the life of instances in a World: creation, destruction from inside handlers and walks,
 * singletons, handles, and queries by type and position. Further tests cover field access by name
 * and the bounding box derived from the sprite. The fixture gives each test a fresh Game in an
 * empty room_a, and the tracer objects record the events they receive, so a test can also prove
 * that an event did not come.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "trace.h"

namespace lf::test {
namespace {

using ::testing::ElementsAre;

class obj_self_destroyer : public obj_tracer {
  public:
    LF_OBJECT(obj_self_destroyer)
    void on_create() override {
        // Called first so that the create line precedes the destroy line that destroy() records at
        // once.
        obj_tracer::on_create();
        destroy();
        note("after_destroy");  // the handler finishes; the instance gets nothing more
    }
};

// Records its create event only when it is the one that stays; a newcomer that singleton() reports
// as a duplicate returns before the base handler.
class obj_controller : public obj_tracer {
  public:
    LF_OBJECT(obj_controller)
    bool duplicate = false;
    void on_create() override {
        if (singleton()) {
            duplicate = true;
            return;
        }
        obj_tracer::on_create();
    }
};

// Inherits the singleton check but has its own object name, so it may live beside an
// obj_controller.
class obj_controller_child : public obj_controller {
  public:
    LF_OBJECT(obj_controller_child)
};

struct InstancesTest : ::testing::Test {
    Game g;
    void SetUp() override {
        add_room(g, "room_a");
        add_room(g, "room_b");
        g.start("room_a");
    }
};

TEST_F(InstancesTest, DestroyInsideCreateLeavesANullHandleAndNoMoreEvents) {
    auto r = g.world().create<obj_self_destroyer>(0, 0);
    EXPECT_FALSE(r.exists());
    g.step();
    // The trace is not emptied before the step, so this is the instance's whole life: the step
    // added no line.
    EXPECT_THAT(take(g), ElementsAre("t:create", "t:destroy", "t:after_destroy"));
}

TEST_F(InstancesTest, SingletonRemovesTheNewcomerQuietlyAndKeepsTheFirstPersistent) {
    std::vector<std::string> logs;
    g.set_log_sink([&](LogLevel, const std::string& m) { logs.push_back(m); });
    auto first = g.world().create<obj_controller>(0, 0);
    auto second = g.world().create<obj_controller>(0, 0);
    auto child = g.world().create<obj_controller_child>(0, 0);  // another object: not a duplicate
    EXPECT_TRUE(first->persistent);
    EXPECT_FALSE(second.exists());
    EXPECT_TRUE(child.exists());
    EXPECT_THAT(take(g),
                ElementsAre("t:create", "t:create"));  // no destroy event for the duplicate
    // One line for one duplicate; the child's creation must not log anything.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "Se ejecutó un singleton que devolvió true, no debería: obj_controller");
    // The first controller survives this change because singleton() made it persistent; nothing in
    // the test sets that.
    g.world().room_goto("room_b");
    g.step();
    EXPECT_TRUE(first.exists());
}

TEST_F(InstancesTest, RefToADestroyedInstanceReadsAsNullAndIdsAreNotReused) {
    auto a = g.world().create<obj_tracer>(0, 0);
    InstanceId id = a.id();
    a->destroy();
    EXPECT_FALSE(a.exists());
    EXPECT_EQ(a.get(), nullptr);
    // Access through the arrow throws on a dead handle, while get() hands back null and leaves the
    // check to the caller.
    EXPECT_THROW(a->x = 1, DeadInstanceError);
    auto b = g.world().create<obj_tracer>(0, 0);
    EXPECT_NE(b.id(), id);
    // A handle to a base type still knows the real type: as() succeeds for obj_tracer, and gives a
    // null handle for obj_controller, which this instance is not.
    Ref<Instance> base = b;
    EXPECT_TRUE(base.as<obj_tracer>().exists());
    EXPECT_FALSE(base.as<obj_controller>().exists());
}

TEST_F(InstancesTest, CreatingAndDestroyingInsideALoopOverATypeIsSafe) {
    for (int i = 0; i < 5; ++i)
        g.world().create<obj_tracer>(i, 0);
    int visited = 0;
    // Relies on ids that count up by one. Visiting 0 destroys 1 and visiting 2 destroys 3; for 4
    // the next id is the first newcomer, at x 100, which the x test spares. That leaves three old
    // instances and three new ones.
    g.world().with<obj_tracer>([&](obj_tracer& t) {
        ++visited;
        // every visited one destroys its successor and adds a newcomer
        if (Instance* next = g.world().find(t.id() + 1); next && next->x < 100) next->destroy();
        g.world().create<obj_tracer>(100, 0);
    });
    EXPECT_EQ(visited, 3);  // 0, 2, 4: the destroyed are skipped, the newcomers not visited
    EXPECT_EQ(g.world().count<obj_tracer>(), 3 + 3);
}

TEST_F(InstancesTest, QueriesOverAParentTypeIncludeDescendants) {
    g.world().create<obj_tracer>(0, 0);
    auto child = g.world().create<obj_tracer_child>(50, 0);
    g.world().create<obj_tracer_child>(200, 0);
    EXPECT_EQ(g.world().count<obj_tracer>(), 3);
    EXPECT_EQ(g.world().count<obj_tracer_child>(), 2);
    EXPECT_TRUE(g.world().exists<obj_tracer_child>());
    EXPECT_FALSE(g.world().exists<obj_controller>());
    EXPECT_EQ(g.world().first<obj_tracer_child>(), child);
    // Distances from x 60 are 60, 10 and 140, so the child at 50 wins although the query names the
    // parent type.
    EXPECT_EQ(g.world().nearest<obj_tracer>(60, 0), child);
    EXPECT_EQ(g.world().every<obj_tracer>().size(), 3u);
}

TEST_F(InstancesTest, AtPointListsTheBoxesHoldingThePointNearestFirst) {
    // A 100 by 100 box with its origin in the middle reaches 50 each way: at x 140 it covers 90 to
    // 190, at 110 it covers 60 to 160, and at 400 it misses the point. The farther one is created
    // first, so creation order would give the wrong list.
    SpriteInfo box{"spr_box", 100, 100, 50, 50, 1, {}};
    const int spr = g.sprites().add(box);
    auto far = g.world().create<obj_tracer>(140, 100);
    auto near = g.world().create<obj_tracer>(110, 100);
    auto away = g.world().create<obj_tracer>(400, 100);
    for (auto r : {far, near, away})
        r->sprite_index = spr;
    auto hits = g.world().at_point<obj_tracer>(100, 100);
    EXPECT_THAT(hits, ElementsAre(near, far));
}

class obj_fader : public Instance {
  public:
    LF_OBJECT(obj_fader)
    double alphaBackground = 0.25;
    int steps = 0;
    void visit_fields(FieldVisitor& v) override {
        Instance::visit_fields(v);
        // The && stops the chain: when visit() returns false for the first field, steps is not
        // visited.
        v.visit("alphaBackground", alphaBackground) && v.visit("steps", steps);
    }
};

TEST_F(InstancesTest, NumericFieldsByName) {
    auto f = g.world().create<obj_fader>(3, 4);
    struct Case {
        const char* name;
        double set, read;
    };
    // steps is an int, so 2.6 must come back rounded to 3, not cut to 2.
    for (Case c : {Case{"x", 7.5, 7.5}, Case{"image_alpha", 0.5, 0.5}, Case{"visible", 0, 0},
                   Case{"alphaBackground", 0.75, 0.75}, Case{"steps", 2.6, 3},
                   Case{"image_blend", 0x00FF00, 0x00FF00}}) {
        ASSERT_TRUE(f->set_field(c.name, c.set)) << c.name;
        EXPECT_EQ(f->get_field(c.name), c.read) << c.name;
    }
    // Still the creation position, although x was set to 7.5 above.
    EXPECT_EQ(f->get_field("xstart"), 3);
    EXPECT_FALSE(f->get_field("no_such_field"));
    EXPECT_FALSE(f->set_field("no_such_field", 1));
    EXPECT_FALSE(f->visible);
}

TEST_F(InstancesTest, BoundingBoxFollowsOriginScaleAndAngle) {
    // The origin sits at the left end, halfway down. With the scale of 2 the bar runs 80 to the
    // right of x 100, and 5 above and below y 100.
    const int spr = g.sprites().add({"spr_bar", 40, 10, 0, 5, 1, {}});
    auto f = g.world().create<obj_fader>(100, 100);
    f->sprite_index = spr;
    f->image_xscale = 2;
    BoundingBox b = f->bbox();
    EXPECT_DOUBLE_EQ(b.left, 100);
    EXPECT_DOUBLE_EQ(b.right, 180);
    EXPECT_DOUBLE_EQ(b.top, 95);
    EXPECT_DOUBLE_EQ(b.bottom, 105);
    EXPECT_DOUBLE_EQ(f->sprite_width(), 80);
    f->image_angle = 90;  // counter-clockwise on screen: the bar now points up
    b = f->bbox();
    // The 80 of length now reach up from y 100 to 20, and the half height of 5 lies to the left,
    // giving 95.
    EXPECT_NEAR(b.top, 20, 1e-9);
    EXPECT_NEAR(b.bottom, 100, 1e-9);
    EXPECT_NEAR(b.left, 95, 1e-9);
}

}  // namespace
}  // namespace lf::test
