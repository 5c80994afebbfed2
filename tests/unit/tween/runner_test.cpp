// The runner frame by frame on the virtual clock: leg length, the eased value, colours,
// delays, the legs that repeat and yoyo make, and what ends a tween early.
#include <cmath>
#include <stdexcept>

#include "core/tween.h"
#include "tween_fixture.h"

namespace lf::test {
namespace {

using core::create_animation;
using core::TweenParams;
using core::undefined;

// A half-second leg moves (1 + 1/60) / 30 a frame. After 29 frames it stands at about 0.983 and
// after 30 at about 1.017, yet the properties end on exactly 100, so the overshoot does not show.
// Three properties each add a third of that step, which leaves the leg length the same.
TEST_F(TweenTest, HalfSecondLegEndsInItsThirtiethFrameWhateverTheProperties) {
    for (bool three : {false, true}) {
        obj_probe& p = probe();
        int done = 0;
        TweenParams params = {"x", 0, 100, "onComplete", [&](Instance&) { ++done; }};
        // The extra properties go in after the callback, so property triples and options may be
        // mixed in any order.
        if (three) params.insert(params.end(), {"y", 0, 100, "escalaPopup", 0, 100});
        create_animation(p, 0.5, params);
        frames(29);
        EXPECT_LT(p.x, 100) << three;
        EXPECT_EQ(done, 0) << three;
        frames(1);
        EXPECT_EQ(p.x, 100) << three;
        EXPECT_EQ(done, 1) << three;
        if (three) {
            EXPECT_EQ(p.y, 100);
            EXPECT_EQ(p.escalaPopup, 100);
        }
        EXPECT_EQ(registered(), 0u) << three;
    }
}

// The tween has one position, which advances at each property visited and not once a frame. In the
// first frame x is therefore written at one step, y at two and escalaPopup at three.
TEST_F(TweenTest, EachPropertyIsOneStepFurtherThanTheOneBefore) {
    obj_probe& p = probe();
    create_animation(p, 0.5, {"x", 0, 100, "y", 0, 100, "escalaPopup", 0, 100});
    frames(1);
    const double step = (1 + 1.0 / 60) / 90;  // 1 / (60 * 0.5 * 3) per visit, times 1 + delta
    // On the straight curve the eased value is position times position, hence the squares. The
    // step is about 0.0113, so x is near 0.013 and y, at twice the position, near 0.051.
    EXPECT_NEAR(p.x, 100 * std::pow(step, 2), 1e-9);
    EXPECT_NEAR(p.y, 100 * std::pow(2 * step, 2), 1e-9);
    EXPECT_NEAR(p.escalaPopup, 100 * std::pow(3 * step, 2), 1e-9);
}

// With no frame time the position moves exactly 1/30 a frame, so frame 15 is half the leg.
TEST_F(TweenTest, ValueAtHalfTheLegTakesThePositionTwice) {
    // The expected value is from + (to - from) * position * curve(position). At position 0.5 curve
    // 0 gives 0.5, so x is 10 + 90 * 0.25 = 32.5; curve 1 gives 0.9, so x is 50.5.
    struct Case {
        int ease;
        double expected;
    };
    for (const Case& c : {Case{0, 10 + 90 * 0.25}, Case{1, 10 + 90 * 0.9 * 0.5}}) {
        obj_probe& p = probe();
        game.virtual_clock()->set_delta(0);
        create_animation(p, 0.5, {"x", 10, 100, "ease", c.ease});
        frames(15);
        EXPECT_NEAR(p.x, c.expected, 1e-9) << "ease " << c.ease;
    }
}

// Ten normal frames bring the position to about 0.339. A frame with a delta of 1 adds (1 + 1) /
// 30, about 0.067, for a position near 0.406 and an x near 16.4.
TEST_F(TweenTest, FrameTimeSpeedsTheLegUp) {
    obj_probe& p = probe();
    create_animation(p, 0.5, {"x", 0, 100});
    frames(10);
    EXPECT_NEAR(p.x, 100 * std::pow(position_after(10, 0.5), 2), 1e-9);
    game.virtual_clock()->set_delta(1.0);  // a long frame doubles the step
    frames(1);
    const double p11 = position_after(10, 0.5) + 2.0 / 30;
    EXPECT_NEAR(p.x, 100 * p11 * p11, 1e-9);
}

TEST_F(TweenTest, BlendColourMixesChannelsLinearlyWithoutTheCurve) {
    obj_probe& p = probe();
    game.virtual_clock()->set_delta(0);
    // Ease 1 is chosen because it would show: at half the leg it would give a factor of 0.45 where
    // a plain mix gives 0.5. Only the channel at shift 16 changes, from 255 to 0, and the
    // tolerance of 1 covers rounding around 127.5.
    create_animation(p, 0.5, {"image_blend", 0xFFFFFF, 0x00FFFF, "ease", 1});  // white to yellow
    frames(15);
    for (int shift : {0, 8, 16}) {
        const int got = (p.image_blend >> shift) & 0xFF;
        const int mean = (((0xFFFFFF >> shift) & 0xFF) + ((0x00FFFF >> shift) & 0xFF)) / 2;
        EXPECT_NEAR(got, mean, 1) << "shift " << shift;
    }
    frames(15);
    EXPECT_EQ(p.image_blend, 0x00FFFF);
}

// A delay of 0.3 s is 18 frames, so the first write comes in frame 19 and the leg ends in frame
// 48. The undefined from is replaced by the 10 that x holds at the call, which is why the later
// 777 has no effect on the values.
TEST_F(TweenTest, DelayHoldsEveryLegAndTheFromIsReadAtTheCall) {
    obj_probe& p = probe(10);
    int done = 0;
    create_animation(
        p, 0.5,
        {"x", undefined, 100, "delay", 0.3, "repeat", 1, "onComplete", [&](Instance&) { ++done; }});
    p.x = 777;  // not written while the tween waits
    frames(18);
    EXPECT_EQ(p.x, 777);
    frames(1);
    const double first = 10 + 90 * std::pow(position_after(1, 0.5), 2);
    EXPECT_NEAR(p.x, first, 1e-9);
    frames(29);
    EXPECT_EQ(p.x, 100);
    EXPECT_EQ(done, 1);
    // The wait comes again before the second leg, and the value set here must survive its 18
    // frames too.
    p.x = 5;
    frames(18);
    EXPECT_EQ(p.x, 5);
    frames(1);
    EXPECT_NEAR(p.x, first, 1e-9);  // the second leg starts again near from
    frames(29);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(registered(), 0u);
}

// x starts at 50 while the tween's from is 0, so any write during the wait or the pause would
// show.
TEST_F(TweenTest, PausedTweenIsFrozenItsWaitIncluded) {
    obj_probe& p = probe(50);
    auto rec = create_animation(p, 0.5, {"x", 0, 100, "delay", 0.1});  // 6 frames of wait
    frames(3);
    rec->anim_paused = true;
    frames(100);
    // Three of the six waiting frames have run; the hundred paused ones must leave the counter
    // where it was.
    EXPECT_EQ(rec->anim_delay_actual, 3);
    rec->anim_paused = false;
    frames(3);
    EXPECT_EQ(p.x, 50);
    frames(1);
    EXPECT_NEAR(p.x, 100 * std::pow(position_after(1, 0.5), 2), 1e-9);
}

// The number of legs is 1 + repeat, and yoyo without repeat adds a single return leg. With both,
// yoyo only turns every other leg round: repeat 2 runs 0 to 100, back to 0 and to 100 again. A
// yoyo therefore ends on 100 after an odd number of legs and on 0 after an even one. onComplete
// runs once per leg.
TEST_F(TweenTest, LegsFromYoyoAndRepeat) {
    struct Case {
        const char* name;
        TweenParams options;
        int legs;
        double end;
        bool endless;
    };
    const std::vector<Case> cases = {
        {"none", {}, 1, 100, false},
        {"yoyo", {"yoyo", true}, 2, 0, false},
        {"repeat 2", {"repeat", 2}, 3, 100, false},
        {"repeat 2 yoyo", {"repeat", 2, "yoyo", true}, 3, 100, false},
        {"repeat 5 yoyo", {"repeat", 5, "yoyo", true}, 6, 0, false},
        {"endless yoyo", {"repeat", -1, "yoyo", true}, 10, 0, true},
        {"endless", {"repeat", -1}, 4, 100, true},
    };
    for (const Case& c : cases) {
        // An endless case leaves its tween registered, and it would be counted in the next case if
        // the list were not emptied.
        runner().animations.clear();
        runner().amount_animations = 0;
        obj_probe& p = probe();
        int done = 0;
        TweenParams params = {"x", 0, 100, "onComplete", [&](Instance&) { ++done; }};
        params.insert(params.end(), c.options.begin(), c.options.end());
        create_animation(p, 0.5, params);
        // Stopping one frame short of the last leg's end shows that this leg completes in exactly
        // its thirtieth frame.
        frames(c.legs * 30 - 1);
        EXPECT_EQ(done, c.legs - 1) << c.name;
        frames(1);
        EXPECT_EQ(done, c.legs) << c.name;
        EXPECT_EQ(p.x, c.end) << c.name;
        EXPECT_EQ(registered(), c.endless ? 1u : 0u) << c.name;
    }
}

// Two tweens collide only when both the instance and a property match. The older one then ends as
// a whole, so y stops too although the newer tween does not touch it, and its onComplete is not
// run.
TEST_F(TweenTest, NewerTweenOnAPropertyEndsTheWholeOlderOne) {
    obj_probe& p = probe();
    obj_probe& other = probe();
    int done = 0;
    auto older = create_animation(
        p, 0.5, {"x", 0, 100, "y", 0, 100, "onComplete", [&](Instance&) { ++done; }});
    auto alongside = create_animation(p, 0.5, {"image_alpha", 0, 1});
    auto elsewhere = create_animation(other, 0.5, {"x", 0, 100});
    frames(10);
    const double y_then = p.y;
    create_animation(p, 0.5, {"x", undefined, 0});
    EXPECT_TRUE(older->anim_finished);
    EXPECT_FALSE(alongside->anim_finished);
    EXPECT_FALSE(elsewhere->anim_finished);
    frames(30);
    EXPECT_EQ(p.y, y_then);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.image_alpha, 1);
    EXPECT_EQ(other.x, 100);
    EXPECT_EQ(registered(), 0u);
}

// The script starts a tween on the same x from inside the completion of an endless one. That must
// finish the running tween before it can begin another leg.
TEST_F(TweenTest, CompletionScriptRetweeningItsPropertyEndsItsOwnTween) {
    obj_probe& p = probe();
    auto older =
        create_animation(p, 0.5, {"x", 0, 100, "repeat", -1, "onComplete", [](Instance& self) {
                                      create_animation(self, 0.5, {"x", 100, 200});
                                  }});
    frames(30);
    EXPECT_EQ(p.x, 100);  // the new tween waits for the next frame
    EXPECT_TRUE(older->anim_finished);
    // A finished tween stays in the list until the next frame's visits, so both are counted here.
    EXPECT_EQ(registered(), 2u);
    frames(1);
    EXPECT_EQ(registered(), 1u);
    EXPECT_NEAR(p.x, 100 + 100 * std::pow(position_after(1, 0.5), 2), 1e-9);
}

// The failing tween is created last because newer tweens are visited first; the steady one then
// proves that the visits go on after the exception. Its endless repeat makes the missing next leg
// a result of the throw.
TEST_F(TweenTest, ThrowingCompletionScriptFinishesOnlyItsOwnTween) {
    obj_probe& steady = probe();
    obj_probe& broken = probe();
    int done = 0;
    create_animation(steady, 0.5, {"x", 0, 100, "onComplete", [&](Instance&) { ++done; }});
    create_animation(broken, 0.5, {"x", 0, 100, "repeat", -1, "onComplete", [](Instance&) {
                                       throw std::runtime_error("script broke");
                                   }});
    frames(30);
    EXPECT_EQ(done, 1);  // visited after the failing one, in the same frame
    EXPECT_TRUE(game.running());
    const std::string rule = "---------ANIMATION ERROR ---------";
    EXPECT_EQ(log, (std::vector<std::string>{rule, "####---- OBJECT: obj_probe ----####",
                                             "script broke", rule}));
    frames(1);
    EXPECT_EQ(registered(), 0u);
    EXPECT_EQ(broken.x, 100);  // no further leg
}

TEST_F(TweenTest, TweenOfAVanishedInstanceEndsSilently) {
    obj_probe& stays = probe();
    int done = 0;
    create_animation(probe(), 0.5, {"x", 0, 100, "onComplete", [&](Instance&) { ++done; }});
    create_animation(stays, 0.5, {"x", 0, 100});
    frames(5);
    // The front of the list is the oldest tween, here the one on the unnamed probe.
    runner().animations.front()->anim_object->destroy();
    frames(1);
    EXPECT_EQ(registered(), 1u);
    // 5 + 1 + 24 frames make the 30 of a full leg, so the surviving tween has lost no frame to the
    // removal.
    frames(24);
    EXPECT_EQ(stays.x, 100);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenTest, TweenFoundInAnotherRoomStopsThatFramesVisits) {
    obj_probe& a = probe();
    obj_probe& b = probe();
    create_animation(a, 0.5, {"x", 0, 100});
    auto newer = create_animation(b, 0.5, {"x", 0, 100});
    // The game stays in room_a; only the room recorded in the tween is changed, which is enough to
    // make it look foreign. Being the newer tween it is visited first, so the older one is not
    // reached in that frame.
    newer->anim_room = *game.rooms().find("room_b");
    frames(1);
    EXPECT_TRUE(newer->anim_finished);
    EXPECT_EQ(a.x, 0);  // older tweens wait for the next frame
    EXPECT_EQ(b.x, 0);
    frames(1);
    EXPECT_EQ(registered(), 1u);
    EXPECT_GT(a.x, 0);
}

}  // namespace
}  // namespace lf::test
