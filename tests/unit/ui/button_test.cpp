// The button base: press, drag cancel and release for both kinds, the title and disabled
// modes, the red dot, the attention pulse and the fold.
#include "ui/gate.h"
#include "ui_fixture.h"

namespace lf::test {
namespace {

using ButtonTest = UiTest;

// dx and dy are the finger's way from the press point to the release; clicks tells whether that
// release still counts.
struct Drag {
    bool screen;
    double dx, dy;
    bool clicks;
};

TEST_F(ButtonTest, ADragCancelsThePressPastEachKindsLimit) {
    // The limits are inclusive and differ by kind: a room button allows 20 vertically and cancels
    // at 21 either way, a screen button allows 10 and cancels at 11. Sideways the box decides:
    // half of its 200 is 100, so 120 is off it.
    const Drag cases[] =
        {
            {false, 0, 20, true},  {false, 0, -21, false}, {false, 0, 21, false},
            {true, 0, 10, true},   {true, 0, 11, false},   {true, 0, -11, false},
            {true, 120, 0, false},  // sideways off the box (200 px wide)
        };
    for (const Drag& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.screen ? "screen" : "room") << " dy " << c.dy << " dx " << c.dx);
        auto b = button(180, 400, c.screen);
        down(180, 400);
        move(180 + c.dx, 400 + c.dy);
        up(180 + c.dx, 400 + c.dy);
        EXPECT_EQ(b->clicks, c.clicks ? 1 : 0);
        EXPECT_EQ(b->_pressed, 0);
        EXPECT_DOUBLE_EQ(b->image_xscale, 1);
        // Removed so that the next case's button, made at the same spot, is the only one under the
        // finger.
        b->destroy();
    }
}

TEST_F(ButtonTest, AScreenButtonReleasedInsideClicksEvenSecondsLater) {
    auto b = button(100, 100, true);
    down(100, 100);
    EXPECT_DOUBLE_EQ(b->image_xscale, ui::kPressedScale);
    frames(300);
    up(100, 100);
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(ButtonTest, TitleButtonsActAtThePressAndDisabledOnesOnlyGiveFeedback) {
    auto title = button(100, 100, true);
    title->isTitleButton = true;
    down(100, 100);
    EXPECT_EQ(title->clicks, 1);
    EXPECT_DOUBLE_EQ(title->image_xscale, 1) << "a title button does not shrink";
    up(100, 100);
    // One tap on a title button therefore counts two clicks, one at the press and one at the
    // release.
    EXPECT_EQ(title->clicks, 2) << "its release still completes the click";
    title->destroy();

    auto disabled = button(100, 100, false);
    disabled->enabled = false;
    down(100, 100);
    EXPECT_DOUBLE_EQ(disabled->image_xscale, ui::kPressedScale);
    up(100, 100);
    EXPECT_EQ(disabled->clicks, 0);
    EXPECT_DOUBLE_EQ(disabled->image_xscale, 1);
}

TEST_F(ButtonTest, TheRedDotGoesAtTheNextPressAndTheBaseClickOnlyReports) {
    auto plain = game.world().create<ui::obj_parent_botones>(100, 100, 0, [](auto& b) {
        b.sprite_index = *b.game().sprites().find("spr_boton_menu");
        b.circulo_rojo = 1;
    });
    EXPECT_TRUE(ui::badge_shown(*plain));
    tap(100, 100);
    EXPECT_EQ(plain->circulo_rojo, 0);
    EXPECT_FALSE(ui::badge_shown(*plain));
    EXPECT_EQ(lines_with("Ejecutado evento 10 en boton que no tenía configurado el hijo"), 1);
}

TEST_F(ButtonTest, TheAttentionPulseRunsFourTimesAndATapStopsTheRest) {
    auto b = button(100, 100, true);
    b->alarm[7] = 1;
    // The first visit comes at frame 1 and the next ones 210 apart, at 211, 421 and 631, which is
    // the last frame run here.
    frames(1 + 3 * 210);
    EXPECT_EQ(lines_with("Boton obj_test_boton vibrando"), 4);
    EXPECT_EQ(b->cantidad, 0);
    frames(400);
    EXPECT_EQ(lines_with("vibrando"), 5) << "the fifth visit finds none left and stops";

    auto other = button(300, 600, true);
    other->alarm[7] = 1;
    frames(2);
    EXPECT_EQ(other->cantidad, 3);
    frames(40);
    tap(300, 600);
    // 600 frames would hold at least two more visits at 210 apart, so an unchanged cantidad shows
    // that no further pulse was counted.
    frames(600);
    EXPECT_EQ(other->cantidad, 3) << "the release switched the next pulse off";
}

TEST_F(ButtonTest, FoldingTwiceFoldsOnceAndTakesTheCompanionsAlong) {
    auto b = button(100, 100, true);
    auto ok = button(200, 200, true);
    b->boton_ok = ok;
    b->alarm[9] = 1;
    frames(1);
    EXPECT_EQ(b->tween_borro, 1);
    EXPECT_FALSE(ok.exists());
    // The alarm goes off again in mid-fold, and the button still has to be gone after the 16
    // frames below.
    b->alarm[9] = 1;
    frames(1);
    tap(100, 100);
    EXPECT_EQ(b.exists() ? b->clicks : 0, 0) << "presses are ignored while folding";
    frames(16);
    EXPECT_FALSE(b.exists());
}

TEST_F(ButtonTest, FollowersArePlacedAtTheirOffsetAndGlideBack) {
    auto leader = button(100, 100, true);
    auto follower = button(130, 60, true);
    // The offset is the one at this moment, here 30 and -40. Event 11 on the leader puts the
    // follower at 200 + 30 at once; event 12 on the follower lets it glide to 300 - 40 = 260
    // within 8 frames.
    follower->follow(*leader);
    leader->x = 200;
    leader->event_user(11);
    EXPECT_DOUBLE_EQ(follower->x, 230);
    EXPECT_DOUBLE_EQ(follower->y, 60);
    leader->y = 300;
    follower->event_user(12);
    frames(8);
    EXPECT_NEAR(follower->y, 260, 1e-6);
}

}  // namespace
}  // namespace lf::test
