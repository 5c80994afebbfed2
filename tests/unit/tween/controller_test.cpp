// The controller's life around the tweens: the room-end cut, the periodic sweep of tweens
// whose instance is gone, and the rule of one controller per game.
#include "core/tween.h"
#include "tween_fixture.h"

namespace lf::test {
namespace {

using core::create_animation;

TEST_F(TweenTest, RoomEndCutSparesTweensOfPersistentInstances) {
    obj_probe& keeper = probe();
    keeper.persistent = true;
    obj_probe& late = probe();  // made persistent after its tween: still cut
    // Held through a Ref because the instance goes away with the room; a plain reference could not
    // be asked whether it still exists.
    Ref<obj_probe> local = probe().ref<obj_probe>();
    int done = 0;
    auto count = [&](Instance&) { ++done; };
    create_animation(keeper, 0.5, {"x", 0, 100, "onComplete", count});
    auto late_tween = create_animation(late, 0.5, {"x", 0, 100, "onComplete", count});
    auto cut = create_animation(*local, 0.5, {"x", 0, 100, "onComplete", count});
    // Keeps the instance itself alive across the room change, so late.x can still be read
    // afterwards. The tween goes by what was true when it was made.
    late.persistent = true;
    frames(10);
    game.world().room_goto("room_b");
    frames(1);
    EXPECT_FALSE(local.exists());
    EXPECT_TRUE(cut->anim_finished);
    EXPECT_TRUE(late_tween->anim_finished);
    // One line for `late` and one for `local`; the tween of `keeper` logs nothing.
    EXPECT_EQ(log,
              std::vector<std::string>(2, "Deleted animation already running to objectobj_probe"));
    const double late_x = late.x;
    // 10 + 1 + 19 makes 30 frames, exactly the 0.5 seconds of the tween at 60 frames a second, so
    // `keeper` arrives at 100 across the room change.
    frames(19);
    EXPECT_EQ(keeper.x, 100);
    EXPECT_EQ(late.x, late_x);
    // The one call is from `keeper`: a tween that is cut does not run its onComplete.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(registered(), 0u);
}

// Paused tweens stay registered, so only the sweep can take them out.
TEST_F(TweenTest, SweepRemovesTweensOfVanishedInstancesWhenMoreThanThreeAreRegistered) {
    struct Case {
        int vanished;
        bool live_one;
        size_t left;
    };
    // Three registered tweens are not enough for a sweep, so all three stay although their
    // instances are gone. Four vanished and one live make five, and the live one is left.
    for (const Case& c : {Case{3, false, 3}, Case{4, true, 1}}) {
        // The list and its count are separate fields, and both must be cleared because the first
        // case leaves three tweens behind.
        runner().animations.clear();
        runner().amount_animations = 0;
        log.clear();
        for (int i = 0; i < c.vanished; ++i) {
            obj_probe& p = probe();
            create_animation(p, 0.5, {"x", 0, 100})->anim_paused = true;
            p.destroy();
        }
        // Paused like the others, which shows that the sweep goes by the missing instance and not
        // by the pause.
        if (c.live_one) create_animation(probe(), 0.5, {"x", 0, 100})->anim_paused = true;
        // Runs until the sweep timer fires, with the wait read from the controller so that the
        // test does not depend on the period.
        frames(static_cast<int>(runner().alarm[0]));
        EXPECT_EQ(registered(), c.left) << c.vanished;
        const size_t lines = c.left == 1 ? 4 : 0;
        EXPECT_EQ(log, std::vector<std::string>(lines, "Eliminada la de objeto: obj_probe"));
        EXPECT_EQ(runner().amount_animations, static_cast<int>(c.left));
    }
}

TEST_F(TweenTest, SweepLeavesFinishedTweensToTheStep) {
    // Four tweens, enough for the sweep to act.
    for (int i = 0; i < 4; ++i)
        create_animation(probe(), 0.5, {"x", 0, 100})->anim_paused = true;
    frames(static_cast<int>(runner().alarm[0]) - 1);
    // Marked one frame before the timer, so the sweep meets a finished tween. The single log line
    // and the drop from four to three show that the step removed it and the sweep did not.
    runner().animations.back()->anim_finished = true;
    frames(1);  // the timer fires before the step
    EXPECT_EQ(log, std::vector<std::string>{"Que raro, la animación de obj_probe no termino"});
    EXPECT_EQ(registered(), 3u);
}

TEST_F(TweenTest, OnlyOneControllerPerGame) {
    std::string fatal;
    game.set_error_handler([&](const UnhandledError& e) { fatal = e.message; });
    // Asking again through the function hands back the existing controller and raises no error.
    // Creating the object directly, below, is what ends the game.
    EXPECT_EQ(core::create_anim_controller(game).id(), controller.id());
    EXPECT_TRUE(fatal.empty());
    game.world().create<core::obj_anim_controller>(0, 0);
    EXPECT_EQ(fatal, "obj_anim_controller can't be created more than 1 times");
    EXPECT_FALSE(game.running());
    EXPECT_EQ(game.world().count<core::obj_anim_controller>(), 1);
}

TEST_F(TweenTest, TwoGamesKeepTheirOwnTweens) {
    Game other;
    add_room(other, "room_a");
    other.start("room_a");
    core::create_anim_controller(other);
    obj_probe& here = probe();
    obj_probe& there = *other.world().create<obj_probe>(0, 0);
    create_animation(here, 0.5, {"x", 0, 100});
    create_animation(there, 0.5, {"x", 0, 50});
    // Advances the fixture's game alone, so `there` must not move until its own game runs its 30
    // frames.
    frames(30);
    EXPECT_EQ(here.x, 100);
    EXPECT_EQ(there.x, 0);
    other.run_frames(30);
    EXPECT_EQ(there.x, 50);
}

}  // namespace
}  // namespace lf::test
