// The scrollers: the main camera's glide, spring and bottom limit, the song list's restore of
// its position, the scrollbar, a card row's horizontal drag, and culling by a view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/core_globals.h"
#include "tests/unit/ui/ui_fixture.h"
#include "ui/move_view.h"
#include "ui/overlay.h"
#include "ui/scroll_view.h"

namespace lf::test {
namespace {

// Something low in the room, far enough to leave a glide room to run.
class obj_marker : public Instance {
  public:
    LF_OBJECT(obj_marker)
};

// A card of a row of two, dragged by pointer 0; counts its placement events.
class obj_test_card : public obj_test_boton {
  public:
    LF_OBJECT(obj_test_card)
    void on_step() override { ui::scr_move_horizontal(*this, row, 40, 40); }
    // Adds 1 for event 11 and 0 for any other event, so moved counts the placement events alone.
    void on_user_event(int index) override { moved += index == 11; }
    // The drag state lives in the card and is passed to the scroller on every step, so it carries
    // over from frame to frame and from one touch to the next.
    ui::RowDrag row;
    int moved = 0;
};

// A song-list builder that is done.
class obj_creabotones : public Instance {
  public:
    LF_OBJECT(obj_creabotones)
    void visit_fields(FieldVisitor& v) override {
        // The fields are offered by name, so the scrollers can read listo and cuanto without
        // knowing this class. The && stops after listo once the visitor returns false.
        Instance::visit_fields(v);
        v.visit("listo", listo) && v.visit("cuanto", cuanto);
    }
    // By default the list is finished and 3000 long; tests override these to get an unfinished or
    // a distant builder.
    double listo = 1, cuanto = 3000;
};

class ScrollTest : public UiTest {
  protected:
    ScrollTest() { add_room("room_menu"); }
    // The marker must exist before the camera, because the bottom limit is taken from the
    // instances present then and later ones do not extend it.
    Ref<ui::obj_move_view> camera_with_lowest_at(double lowest) {
        game.world().create<obj_marker>(0, lowest, 0);
        return game.world().create<ui::obj_move_view>(0, 0, 0);
    }
    // A flick upwards at `speed` a frame, then the glide: frames it moved and how far.
    std::pair<int, double> flick(ui::obj_move_view& cam, double speed) {
        down(180, 600);
        move(180, 600 - speed);
        // Read after the drag and before the release, so the result covers the glide alone. The
        // frame of the release counts if the camera moved in it.
        const double from = cam.y;
        up(180, 600 - speed);
        int frames_moved = cam.y != from;
        for (double last = cam.y; frames_moved < 500; last = cam.y) {
            game.step();
            // The first step without movement ends the glide. The 500 in the loop's condition
            // bounds a camera that never comes to rest.
            if (cam.y == last) break;
            ++frames_moved;
        }
        return {frames_moved, cam.y - from};
    }
};

TEST_F(ScrollTest, AFlickGlidesByTheFrictionAndASlowOneStops) {
    struct Case {
        double speed;
        int frames;
        double distance;
    };
    // The figures fit a top speed of 90, a loss of 1.2 a frame and a stop below 4. From 90 the
    // speeds run 90, 88.8 and so on down to 4.8, which is 72 frames and 3412.8 in total; 200 is
    // held to 90. A speed of 4 moves once and then falls to 2.8, and 3.9 does not move at all.
    for (const Case& c :
         {Case{90, 72, 3412.8}, Case{200, 72, 3412.8}, Case{3.9, 0, 0}, Case{4, 1, 4}}) {
        SCOPED_TRACE(c.speed);
        go("room_a");
        // A marker this low keeps the bottom limit out of reach, so friction alone ends the glide.
        auto cam = camera_with_lowest_at(1e6);
        auto [frames_moved, distance] = flick(*cam, c.speed);
        EXPECT_EQ(frames_moved, c.frames);
        EXPECT_NEAR(distance, c.distance, 1e-6);
    }
}

TEST_F(ScrollTest, PastTheEndTheViewShowsTwoThirdsAndSpringsBack) {
    go("room_a");
    auto cam = camera_with_lowest_at(600);  // nothing below 630: the limit stays 0
    down(180, 600);
    move(180, 540);
    game.step();  // the finger holds still, 60 beyond the limit
    // Of the 60 dragged past the limit, two thirds show: 60 * 2 / 3 = 40. After the release each
    // frame keeps two thirds of what is left, so 40 goes to 26.67 and then 17.78, nearing the
    // limit without a jump.
    EXPECT_NEAR(cam->y, 40, 1e-9);
    EXPECT_NEAR(game.world().views[0].camera_y, 40, 1e-9);
    up(180, 540);
    EXPECT_NEAR(cam->y, 40 * 2.0 / 3, 1e-9);
    game.step();
    EXPECT_NEAR(cam->y, 40 * 4.0 / 9, 1e-9);
    down(180, 300);
    move(180, 400);  // dragged above the top: pulled back the same way
    EXPECT_LT(cam->y, 0);
    up(180, 400);
    frames(200);
    EXPECT_NEAR(cam->y, 0, 1e-3);
}

TEST_F(ScrollTest, TheBottomLimitComesFromTheLowestInstance) {
    struct Case {
        double lowest, limit;
    };
    // The limit is the lowest y less 630 and not below 0: 2000 - 630 = 1370, 630 gives 0, and 100
    // would give -530 but is held at 0.
    for (const Case& c : {Case{2000, 1370}, Case{630, 0}, Case{100, 0}}) {
        SCOPED_TRACE(c.lowest);
        go("room_a");
        auto cam = camera_with_lowest_at(c.lowest);
        game.step();
        EXPECT_DOUBLE_EQ(cam->drag.yfinal, c.limit);
        game.world().create<obj_marker>(0, c.lowest + 5000, 0);
        game.step();
        EXPECT_DOUBLE_EQ(cam->drag.yfinal, c.limit) << "later instances do not extend it";
    }
}

TEST_F(ScrollTest, AnOverlayFreezesTheCameraUntilTheLastOneCloses) {
    go("room_inicio");
    auto cam = camera_with_lowest_at(5000);
    auto holder = game.world().create<obj_marker>(0, 0, 0);
    ui::scr_oscurecer(*holder);
    // Two overlays, so that closing one would not be enough. The drag in between has to leave the
    // camera exactly at 0, with no stored movement to appear later.
    ui::scr_oscurecer(*holder);
    down(180, 600);
    move(180, 500);
    up(180, 500);
    EXPECT_EQ(cam->y, 0);
    ui::scr_oscuro_cerrar(*holder, false);
    ui::scr_oscuro_cerrar(*holder, false);
    // One step passes between the last close and the new drag, after which the full 100 of the
    // drag reaches the camera.
    game.step();
    down(180, 600);
    move(180, 500);
    EXPECT_EQ(cam->y, 100);
}

TEST_F(ScrollTest, TheSongListGlidesBackToItsPlaceAndIgnoresDragsMeanwhile) {
    // The remembered position has to be set before the camera is created, since the camera glides
    // back to it from its start.
    core::globals(game).mousey = 800.0;
    go("room_menu");
    game.world().create<obj_creabotones>(0, 0, 0);
    game.world().create<obj_marker>(0, 5000, 0);
    auto cam = game.world().create<ui::obj_move_view>(0, 0, 0);
    // A drag of 300 during the glide. If it counted, the camera would not settle on exactly 800.
    down(180, 600);
    move(180, 300);
    up(180, 300);
    // The first check is taken mid-glide, when the camera is between 0 and 800; 90 frames later it
    // has arrived and canMoveCamera is true again.
    frames(40);
    EXPECT_GT(cam->y, 0);
    EXPECT_LT(cam->y, 800);
    frames(90);
    EXPECT_NEAR(cam->y, 800, 1e-6);
    EXPECT_TRUE(cam->canMoveCamera);
    down(180, 600);
    move(180, 500);
    EXPECT_NEAR(cam->y, 900, 1e-6) << "free again after 1.5 s";
}

// A tournament card; the camera of the tournaments room reads its y.
class obj_torneo : public Instance {
  public:
    LF_OBJECT(obj_torneo)
};

TEST_F(ScrollTest, TheOnlineAndTournamentRoomsHaveTheirOwnCameraRules) {
    add_room("room_online");
    add_room("room_torneos");
    // dragged_y is where the camera stands after a drag of 100 upwards, and limit is the bottom
    // limit in the tournaments room; the online cases do not check it.
    struct Case {
        const char* what;
        const char* room;
        double camera_x;
        std::vector<double> cards;
        double dragged_y, limit;
    };
    // In the tournaments room the cards set the limit; the lowest marker alone would give 1370.
    for (const Case& c :
         {Case{"online, pinned left of 28", "room_online", 27, {}, 0, 0},
          Case{"online, free from 28", "room_online", 28, {}, 100, 0},
          Case{"tournaments: lowest card - 500", "room_torneos", 0, {800, 1400}, 100, 900},
          Case{"tournaments, short list", "room_torneos", 0, {300}, 0, -200}}) {
        SCOPED_TRACE(c.what);
        go(c.room);
        game.world().create<obj_marker>(0, 2000, 0);
        std::vector<Ref<obj_torneo>> cards;
        // The cards come before the camera, in the order given. With 800 and 1400 the lowest
        // counts: 1400 - 500 = 900. A single card at 300 gives -200, which is not raised to 0, and
        // the drag then leaves the camera at 0.
        for (double y : c.cards)
            cards.push_back(game.world().create<obj_torneo>(0, y, 0));
        auto cam = game.world().create<ui::obj_move_view>(c.camera_x, 0, 0);
        down(180, 600);
        move(180, 500);
        EXPECT_DOUBLE_EQ(cam->y, c.dragged_y);
        EXPECT_DOUBLE_EQ(game.world().views[0].camera_y, c.dragged_y);
        up(180, 500);
        if (c.cards.empty()) continue;
        EXPECT_DOUBLE_EQ(cam->drag.yfinal, c.limit);
        // With the cards gone, a limit computed anew would change. It must stay, so the camera
        // remembers the lowest card it has seen.
        for (auto& card : cards)
            card->destroy();
        frames(2);
        EXPECT_DOUBLE_EQ(cam->drag.yfinal, c.limit) << "the lowest card seen is kept";
    }
}

TEST_F(ScrollTest, TheViewOneScrollersGlideBackInHalfASecondAndKeepTheirOwnLimits) {
    struct Case {
        const char* what;
        bool friends;
        double builder_listo;
        double limit, rest;  // bottom limit, and where the scroller settles after the glide
    };
    for (const Case& c :
         {Case{"song list", false, 1, 2600, 800}, Case{"song list not built yet", false, 0, 0, 0},
          Case{"friends", true, 0, 700, 700}}) {
        SCOPED_TRACE(c.what);
        core::globals(game).mousey = 800.0;
        go("room_menu");
        // The builder that counts stands near the scroller. The second one, at 5000, has a cuanto
        // of 9000, so picking it by mistake would show up as a different limit.
        game.world().create<obj_creabotones>(
            0, 100, 0, [&](obj_creabotones& b) { b.listo = c.builder_listo; });
        game.world().create<obj_creabotones>(0, 5000, 0, [](obj_creabotones& b) {
            b.cuanto = 9000;  // farther away: not the one to read
        });
        // The friends scroller is converted to a reference to its base so that both branches have
        // one type and the rest of the test can treat them alike.
        Ref<ui::obj_mousey> scroller =
            c.friends ? Ref<ui::obj_mousey>(game.world().create<ui::obj_mousey_amigos>(0, 0, 0))
                      : game.world().create<ui::obj_mousey>(0, 0, 0);
        // basta is 1 during the glide back, when drags are ignored, and 0 once the scroller is
        // free.
        EXPECT_EQ(scroller->basta, 1);
        down(180, 600);  // a flick during the glide back leaves nothing behind
        move(180, 300);
        up(180, 300);
        // The highest position is tracked over the whole glide, because with a limit under 800 the
        // spring already pulls back before the loop ends. The pointer calls also advance the game,
        // so 27 steps complete the half second.
        double peak = scroller->y;
        for (int i = 0; i < 27; ++i, peak = std::max(peak, scroller->y))
            game.step();
        // Below the limit it arrives; past it the spring takes over on the glide's last frame.
        if (c.limit >= 800) {
            EXPECT_NEAR(peak, 800, 1e-6) << "there in 0.5 s";
        }
        EXPECT_GT(peak, 750);
        EXPECT_EQ(scroller->basta, 0);
        EXPECT_DOUBLE_EQ(scroller->drag.yfinal, c.limit);
        frames(60);
        EXPECT_NEAR(scroller->y, c.rest, 1e-3);
        // These scrollers move view 1 and not the main view.
        EXPECT_DOUBLE_EQ(game.world().views[1].camera_y, scroller->y);
        down(180, 600);
        move(180, 590);
        // A drag of 10 counts in full below the limit and by two thirds beyond it. The song list
        // goes to 810, the unbuilt list to 10 - 3.33 = 6.67 and the friends list to 710 - 3.33 =
        // 706.67.
        EXPECT_NEAR(scroller->y, c.rest + 10 - (c.rest + 10 > c.limit ? 10.0 / 3 : 0), 1e-3)
            << "free to drag again";
        up(180, 590);
    }
}

TEST_F(ScrollTest, TheScrollbarFollowsTheCameraAndMovesItWhileHeld) {
    go("room_a");
    auto cam = camera_with_lowest_at(2000);  // limit 1370
    auto slider = game.world().create<ui::obj_slider>(340, 0, -10);
    game.step();
    // The bar's range is slightly longer than the camera's: 1.02 * 1370 = 1397.4.
    const double pos_final = 1.02 * 1370;
    EXPECT_DOUBLE_EQ(slider->posFinal, pos_final);
    // Half of the range is 698.7, which puts the bar at 180 + 545 / 2 = 452.5 below the camera's
    // top. The slider's y is in room coordinates, hence the subtraction of cam->y.
    cam->y = pos_final / 2;
    game.step();
    EXPECT_NEAR(slider->y - cam->y, 180 + 545 * cam->y / pos_final, 1e-6) << "half way down";
    // The test sets the held state itself and locks the camera, so the movement that follows can
    // come from the slider alone.
    slider->presionado = true;
    cam->canMoveCamera = false;
    move(340, 452.5);
    down(340, 452.5);
    // The way back uses 1.025 * 180 = 184.5 as its zero, not 180. The same 452.5 therefore gives
    // (452.5 - 184.5) * 1397.4 / 545, about 687.2, and not 698.7.
    EXPECT_NEAR(cam->y, (452.5 - 1.025 * 180) / (545 / pos_final), 1e-6);
    // Letting go must also unlock the camera, or the room could no longer be dragged.
    up(340, 452.5);
    EXPECT_FALSE(slider->presionado);
    EXPECT_TRUE(cam->canMoveCamera);
}

TEST_F(ScrollTest, ACardRowStaysRightOfItsStartAndStopsOutsideItsBand) {
    struct Case {
        const char* what;
        double to_x, to_y;
        double x;
    };
    // The press is at x 180 and the card starts at 100. A move to 130 gives 100 - 50 = 50; a move
    // to 300 is held at 100; a move to -300 would give -380 but stops at -198. In the last case
    // the finger is 60 below the card's y, so its 80 to the left do not count.
    for (const Case& c :
         {Case{"right of its start", 300, 400, 100}, Case{"left by 50", 130, 400, 50},
          Case{"past the row's end", -300, 400, -205 + 7},
          Case{"out of the band", 100, 460, 100}}) {
        SCOPED_TRACE(c.what);
        go("room_a");
        // The row data must be there before the first step, because on_step passes it to the drag
        // at once: two cards in the row, and this is number 1.
        auto card = game.world().create<obj_test_card>(100, 400, 0, [](obj_test_card& k) {
            k.row.cantidad = 2;
            k.row.nro_boton = 1;
        });
        down(180, 400);
        move(c.to_x, c.to_y);
        EXPECT_DOUBLE_EQ(card->x, c.x);
        move(c.to_x - 10, c.to_y);
        up(c.to_x - 10, c.to_y);
    }
}

TEST_F(ScrollTest, ACardRowsNewTouchStartsWithoutTheLastOnesSpeed) {
    go("room_a");
    auto card = game.world().create<obj_test_card>(100, 400, 0, [](obj_test_card& k) {
        k.row.cantidad = 2;
        k.row.nro_boton = 1;
    });
    down(180, 400);
    move(150, 400);
    // The position follows the finger in full, 100 - 30 = 70, while the stored speed is capped at
    // 20.
    EXPECT_DOUBLE_EQ(card->row.accel_mouse, 20) << "30 a frame, held to the row's top speed";
    up(150, 400);
    down(60, 400);  // far from where the last touch left off
    // The finger comes down 90 away from where it last was. If the old pointer position were kept,
    // that gap would be read as movement, giving the card a speed and a jump.
    EXPECT_DOUBLE_EQ(card->row.accel_mouse, 0);
    EXPECT_DOUBLE_EQ(card->x, 70) << "the press itself moves nothing";
}

TEST_F(ScrollTest, CullingHidesOutsideTheViewAndFiresOncePerChange) {
    go("room_a");
    auto inst = game.world().create<obj_test_card>(0, 0, 0);
    // Scales the sprite to a height of exactly 100, so that the borders below are round numbers;
    // the assertion stops the test if that fails.
    inst->image_yscale = 100 / inst->sprite_height();
    ASSERT_DOUBLE_EQ(inst->sprite_height(), 100);
    struct Case {
        double y;
        bool visible;
    };
    int changes = 0;
    // The card is hidden once no part of it is in view: at -100 its lower edge just touches the
    // top, and at -99 one unit still shows. At the bottom 939 shows and 940 does not. The repeated
    // values check that an unchanged state fires nothing.
    for (const Case& c : {Case{-99, true}, Case{-100, false}, Case{939, true}, Case{940, false},
                          Case{940, false}, Case{500, true}, Case{500, true}}) {
        SCOPED_TRACE(c.y);
        const bool before = inst->visible;
        inst->y = c.y;
        // Reset each round, so moved tells whether this one call fired event 11.
        inst->moved = 0;
        ui::scr_visible_segun_view(*inst, 0, 11);
        EXPECT_EQ(inst->visible, c.visible);
        EXPECT_EQ(inst->moved, before != c.visible ? 1 : 0);
        changes += inst->moved;
    }
    // The card starts visible. The changes come at -100, 939, the first 940 and the first 500,
    // which makes four.
    EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace lf::test
