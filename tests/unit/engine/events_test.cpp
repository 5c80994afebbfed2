/*
 * Runs small games frame by frame and checks which instances receive which events, in what order
 * and with what data. Most tests use obj_tracer, which notes its events as "tag:event" lines; the
 * tests step the game and compare the lines they care about. User events, async replies,
 * callbacks, handler errors, pointer input and view mapping are covered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/callback.h"
#include "trace.h"

namespace lf::test {
namespace {

using ::testing::ElementsAre;

// Fires user event 5 of its partner in the middle of its step.
class obj_caller : public obj_tracer {
  public:
    LF_OBJECT(obj_caller)
    Ref<obj_tracer> partner;
    // The two notes enclose the call, so the trace shows whether the partner's event ran inside it
    // or was put off.
    void on_step() override {
        note("before");
        if (auto* p = partner.get()) p->event_user(5);
        note("after");
    }
};

// Starts a game in a single room, to which each test adds its own instances.
struct EventsTest : ::testing::Test {
    Game g;
    void SetUp() override {
        add_room(g, "room_a");
        g.start("room_a");
    }
    // The trace lines whose event is one of the given ones.
    std::vector<std::string> only(std::initializer_list<std::string> events) {
        std::vector<std::string> out;
        // The colon in the comparison matters: without it "released" would also match lines ending
        // in "global_released".
        for (auto& l : take(g))
            for (const auto& e : events)
                if (l.ends_with(":" + e)) out.push_back(l);
        return out;
    }
};

TEST_F(EventsTest, UserEventsRunSynchronouslyInTheTargetsScope) {
    auto callee = g.world().create<obj_tracer>(0, 0, 0, [](obj_tracer& t) { t.tag = "callee"; });
    g.world().create<obj_caller>(0, 0, 0, [&](obj_caller& c) {
        c.tag = "caller";
        c.partner = callee;
    });
    // Drops what was noted while the instances were created, so only the step below is compared.
    take(g);
    g.step();
    EXPECT_THAT(only({"before", "user5", "after"}),
                ElementsAre("caller:before", "callee:user5", "caller:after"));
}

// Keeps only HTTP replies whose id it asked for.
class obj_http_owner : public Instance {
  public:
    LF_OBJECT(obj_http_owner)
    int wanted = 0;
    std::vector<int> seen;
    // Every instance gets every async event, so each handler has to pick out its own by kind and
    // then by id.
    void on_async(const AsyncEvent& e) override {
        if (e.kind != AsyncKind::Http) return;
        // The load is null outside an async event, hence the check before it is read.
        const Value* load = game().async_load();
        if (load && (*load)["id"] == wanted) seen.push_back(wanted);
    }
};

TEST_F(EventsTest, AnAsyncEventReachesEveryHandlerWithItsDataReadableDuringTheEvent) {
    auto a = g.world().create<obj_http_owner>(0, 0, 0, [](obj_http_owner& o) { o.wanted = 1; });
    auto b = g.world().create<obj_http_owner>(0, 0, 0, [](obj_http_owner& o) { o.wanted = 2; });
    g.world().create<obj_tracer>(0, 0);
    g.async_queue().push(AsyncKind::Http, {{"id", 2}});
    g.async_queue().push(AsyncKind::Http, {{"id", 1}});
    // Has the same id as the request of a, but another kind. If the kind were not checked, a would
    // see 1 twice.
    g.async_queue().push(AsyncKind::Dialog, {{"id", 1}});
    take(g);
    g.step();
    EXPECT_THAT(a->seen, ElementsAre(1));
    EXPECT_THAT(b->seen, ElementsAre(2));
    EXPECT_THAT(only({"async:http", "async:dialog"}),
                ElementsAre("t:async:http", "t:async:http", "t:async:dialog"));
    // The data is available only while the event runs; after the step it is gone.
    EXPECT_EQ(g.async_load(), nullptr);
}

TEST_F(EventsTest, ACallbackRunsInItsCallerElseInTheFallback) {
    auto caller = g.world().create<obj_tracer>(0, 0, 0, [](obj_tracer& t) { t.tag = "caller"; });
    auto controller = g.world().create<obj_tracer>(0, 0, 0, [](obj_tracer& t) { t.tag = "ctl"; });
    // The cast holds because caller and controller, the two instances it can run in, are both
    // obj_tracer.
    Callback<int> ok = [](Instance& self, int value) {
        static_cast<obj_tracer&>(self).note("ok" + std::to_string(value));
    };
    take(g);
    EXPECT_TRUE(run_callback(ok, caller, controller, 1));
    caller->destroy();
    // The caller is destroyed, so the callback runs in the controller instead, and the trace shows
    // "ctl:ok2".
    EXPECT_TRUE(run_callback(ok, caller, controller, 2));
    EXPECT_FALSE(run_callback(Callback<int>{}, caller, controller, 3));  // empty: skipped
    controller->destroy();
    EXPECT_FALSE(run_callback(ok, caller, controller, 4));  // nobody left to run it
    EXPECT_THAT(only({"ok1", "ok2", "ok3", "ok4"}), ElementsAre("caller:ok1", "ctl:ok2"));
}

// Throws from a user event that its own step started, so the exception passes through two
// handlers.
class obj_thrower : public obj_tracer {
  public:
    LF_OBJECT(obj_thrower)
    void on_user_event(int) override { throw std::runtime_error("index out of range"); }
    void on_step() override { event_user(0); }
};

TEST_F(EventsTest, AnExceptionEscapingAHandlerIsTheUnhandledErrorAndEndsTheRun) {
    std::vector<UnhandledError> errors;
    g.set_error_handler([&](const UnhandledError& e) { errors.push_back(e); });
    g.world().create<obj_thrower>(0, 0);
    g.step();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, "index out of range");
    EXPECT_EQ(errors[0].object, "obj_thrower");
    // The error names the outer event that the game was running, not the user event that threw.
    EXPECT_EQ(errors[0].event, "step");
    EXPECT_FALSE(g.running());
    EXPECT_EQ(g.exit_code(), 1);
    // After the error the game no longer runs, and a further step must leave the frame number as
    // it is.
    int64_t frame = g.frame();
    g.step();
    EXPECT_EQ(g.frame(), frame);
}

TEST_F(EventsTest, PointerEventsFollowTheBoxInRoomCoordinates) {
    // A box of 20 by 20, so the button at (100, 100) contains (105, 105) and (110, 110) but not
    // (150, 150).
    const int spr = g.sprites().add({"spr_box", 20, 20, 0, 0, 1, {}});
    auto button = g.world().create<obj_tracer>(100, 100);
    button->sprite_index = spr;
    g.world().create<obj_tracer>(300, 300, 0, [spr](obj_tracer& t) {
        t.tag = "other";
        t.sprite_index = spr;
    });
    // Applies the input, clears the trace and runs one frame, so each result holds only the
    // pointer events of that frame.
    auto frame = [&](auto input) {
        input(g.input());
        take(g);
        g.step();
        return only({"pressed", "released", "held", "leave", "global_released"});
    };
    EXPECT_THAT(frame([](InputState& in) { in.pointer_down(0, 105, 105); }),
                ElementsAre("t:pressed", "t:held"));
    // The pointer is still down but has left the box, so there is a leave and no further held.
    EXPECT_THAT(frame([](InputState& in) { in.pointer_move(0, 150, 150); }),
                ElementsAre("t:leave"));
    // a tap inside one frame: pressed, released and held once; everyone hears the release
    EXPECT_THAT(frame([](InputState& in) {
                    // Ends the touch that began two frames ago. Together with the tap there are
                    // two releases in this frame, yet each instance hears global_released once.
                    in.pointer_up(0, 150, 150);
                    in.pointer_down(0, 110, 110);
                    in.pointer_up(0, 110, 110);
                }),
                ElementsAre("t:pressed", "t:released", "t:held", "t:global_released",
                            "other:global_released"));
}

TEST_F(EventsTest, ThePointerReachesTheRoomThroughTheTopmostViewHoldingIt) {
    World& w = g.world();
    w.views_enabled = true;
    // The room area starts at (0, 1000) and its port has the same size, so screen (100, 100)
    // becomes room (100, 1100).
    w.views[0] = View{true, 0, 1000, 360, 840, 0, 0, 360, 840};
    // Shows 180 by 200 of the room in a port of 360 by 400 starting at y 400, and lies over the
    // lower part of view 0.
    w.views[1] = View{true, 500, 0, 180, 200, 0, 400, 360, 400};
    auto [x0, y0] = w.screen_to_room(100, 100);
    EXPECT_DOUBLE_EQ(x0, 100);
    EXPECT_DOUBLE_EQ(y0, 1100);
    // In x 500 + 180 / 2 = 590, and in y (600 - 400) / 2 = 100.
    auto [x1, y1] = w.screen_to_room(180, 600);  // inside view 1's port, half scale
    EXPECT_DOUBLE_EQ(x1, 590);
    EXPECT_DOUBLE_EQ(y1, 100);
    // With view 1 hidden the same point falls through to view 0, giving 1000 + 600 = 1600.
    w.views[1].visible = false;
    EXPECT_DOUBLE_EQ(w.screen_to_room(180, 600).second, 1600);
}

TEST_F(EventsTest, OutsideRoomAndAnimationEndFireOnTheirTransitions) {
    const int spr = g.sprites().add({"spr_anim", 10, 10, 0, 0, 4, {}});
    auto t = g.world().create<obj_tracer>(100, 100);
    t->sprite_index = spr;
    // At 0.5 images per frame the 4 images take 8 frames, so the run below reaches the end exactly
    // once.
    t->image_speed = 0.5;
    take(g);
    g.run_frames(8);
    EXPECT_EQ(only({"animation_end"}).size(), 1u);
    // The sprite is 10 wide, so at -50 it lies wholly left of the room and stays there for all
    // three frames.
    t->x = -50;
    g.run_frames(3);
    EXPECT_EQ(only({"outside"}).size(), 1u);  // once, when it leaves
}

}  // namespace
}  // namespace lf::test
