// A new player's first launch: the title leads into the tutorial, which is played through with
// touches on its lanes (or skipped) and ends in the home room.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/pause_button.h"
#include "songs/play/play_rooms.h"
#include "songs/tutorial/tutorial_buttons.h"
#include "songs/tutorial/tutorial_lesson.h"
#include "songs/tutorial/tutorial_notes.h"
#include "songs/tutorial/tutorial_room.h"
#include "tests/game/home/home_launch.h"

namespace lf::test {
namespace {

using songs::obj_dedo;
using songs::obj_dura_tuto;
using songs::obj_nota_tutorial;

struct TutorialTest : HomeTest {
    void open(bool offscreen = false) {
        launch = std::make_unique<HomeLaunch>(save, online(), offscreen);
        ASSERT_TRUE(launch->tap_play());
        ASSERT_TRUE(launch->run_until_room("room_tutorial"));
    }
    Game& g() { return launch->game; }
    bool music_paused() {
        const auto& voice = core::globals(g()).id_musica_fondo;
        return voice && g().platform().audio().is_paused(*voice);
    }
    bool logged(const std::string& name) {
        const auto& events = g().platform().services().analytics().events();
        return std::any_of(events.begin(), events.end(),
                           [&](const AnalyticsEvent& e) { return e.name == name; });
    }
    int step_of_lesson() {
        const auto* lesson = songs::tutorial_controller(g());
        return lesson ? lesson->step_del_tuto : -1;
    }
    // Frames until the next note of the lesson waits above its button.
    obj_nota_tutorial* wait_for_halted_note(int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            auto note = g().world().first<obj_nota_tutorial>();
            if (note && note->detenida) return note.get();
            g().step();
        }
        return nullptr;
    }
    void touch(double x, double y) {
        g().input().pointer_down(0, x, y);
        g().step();
    }
    void lift(double x, double y) {
        g().input().pointer_up(0, x, y);
        g().step();
    }
    void tap_note() {
        obj_nota_tutorial* note = wait_for_halted_note();
        ASSERT_NE(note, nullptr);
        const double x = note->x, y = note->y;
        touch(x, y);
        lift(x, y);
    }
    // Holds the halted long note's lane from its hit until its tail is gone, letting go once
    // after `release_after` frames when asked; returns the frames it was held down.
    int hold_long_note(int release_after = -1) {
        obj_nota_tutorial* note = wait_for_halted_note();
        if (!note) return -1;
        const double x = note->x, y = note->y;
        g().input().pointer_down(0, x, y);
        int held = 0;
        for (int i = 0; i < 400; ++i) {
            g().step();
            ++held;
            if (!g().world().exists<obj_dura_tuto>()) break;
            if (held == release_after) {
                lift(x, y);
                EXPECT_TRUE(g().world().exists<obj_dedo>()) << "the hold hint";
                EXPECT_TRUE(music_paused());
                g().run_frames(30);
                EXPECT_TRUE(g().world().exists<obj_dura_tuto>()) << "nothing shrinks while let go";
                g().input().pointer_down(0, x, y);
            }
        }
        g().input().pointer_up(0, x, y);
        return held;
    }
    std::unique_ptr<HomeLaunch> launch;
};

TEST_F(TutorialTest, AFirstLaunchPlaysTheLessonThroughAndEndsAtHome) {
    open();
    EXPECT_TRUE(logged("tutorial_begin"));
    EXPECT_FALSE(music_paused()) << "the title's music goes on";

    // Step 0: a green tap note halts 195 px above its button; the finger shows 2.5 s later.
    obj_nota_tutorial* note = wait_for_halted_note();
    ASSERT_NE(note, nullptr);
    auto green = g().world().first<songs::obj_tuto_verde>();
    ASSERT_TRUE(green);
    EXPECT_DOUBLE_EQ(note->y, green->y - 195);
    EXPECT_DOUBLE_EQ(note->x, green->x);
    EXPECT_TRUE(music_paused());
    g().run_frames(149);
    EXPECT_FALSE(g().world().exists<obj_dedo>());
    g().step();
    auto hint = g().world().first<obj_dedo>();
    ASSERT_TRUE(hint);
    EXPECT_DOUBLE_EQ(hint->y, note->y - 6);
    g().run_frames(600);
    EXPECT_TRUE(note == g().world().first<obj_nota_tutorial>().get()) << "no time limit";

    // A touch in another lane hits nothing but lights that lane's bar.
    const double y = note->y;
    touch(songs::lane_x(2), y);
    lift(songs::lane_x(2), y);
    EXPECT_TRUE(g().world().exists<obj_nota_tutorial>());
    EXPECT_GT(g().world().first_named("obj_barraroja")->image_alpha, 0);

    tap_note();
    EXPECT_EQ(step_of_lesson(), 1);
    EXPECT_FALSE(g().world().exists<obj_dedo>());
    EXPECT_FALSE(music_paused());

    // Step 1: the green long note's tail (80 frames) is used up in 54 held frames.
    EXPECT_EQ(hold_long_note(), 54);
    EXPECT_EQ(step_of_lesson(), 2);
    // Steps 2 and 3: a pause of 1 s, then the red tap; step 4 the blue tap.
    tap_note();
    EXPECT_EQ(step_of_lesson(), 4);
    tap_note();
    EXPECT_EQ(step_of_lesson(), 5);

    // Step 5: the yellow long note (100 frames), let go halfway: 67 frames of holding.
    EXPECT_EQ(hold_long_note(30), 67);
    g().step();
    EXPECT_EQ(g().world().room_name(), "room_inicio") << "straight home after the last tail";
    EXPECT_TRUE(logged("tutorial_complete"));
    const Toast* toast = g().platform().device().toasts().current();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text, "Tutorial complete!");
}

TEST_F(TutorialTest, BackOffersTheSkipWhichGoesHomeWithTheMusicOn) {
    open();
    ASSERT_NE(wait_for_halted_note(), nullptr);
    ASSERT_TRUE(music_paused());
    auto skip = g().world().first<songs::obj_skip_tutorial>();
    ASSERT_TRUE(skip);
    EXPECT_LT(skip->bbox().right, 0) << "waits off the screen";
    launch->back_key();
    g().run_frames(20);
    EXPECT_DOUBLE_EQ(skip->bbox().left, 0) << "slid in to the left edge";
    g().run_frames(300);
    EXPECT_LT(skip->bbox().right, 0) << "gone again after 4 s";

    // The pause button offers it too; a release off the button does not skip.
    auto pause = g().world().first<songs::obj_botonpausa>();
    ASSERT_TRUE(pause);
    touch(pause->x, pause->y);
    lift(pause->x, pause->y);
    g().run_frames(20);
    ASSERT_DOUBLE_EQ(skip->bbox().left, 0);
    touch(skip->x, skip->y);
    lift(200, 400);
    EXPECT_EQ(g().world().room_name(), "room_tutorial");
    touch(skip->x, skip->y);
    lift(skip->x, skip->y);
    g().step();
    EXPECT_EQ(g().world().room_name(), "room_inicio");
    EXPECT_TRUE(logged("tutorial_skipped"));
    EXPECT_FALSE(logged("tutorial_complete"));
    EXPECT_FALSE(music_paused());
}

TEST_F(TutorialTest, AHitWhileFallingCountsAndATouchBetweenStepsOnlyLightsTheBar) {
    open();
    auto* lesson = songs::tutorial_controller(g());
    ASSERT_NE(lesson, nullptr);
    touch(songs::lane_x(1), 600);  // before any note
    lift(songs::lane_x(1), 600);
    EXPECT_EQ(step_of_lesson(), 0);
    EXPECT_GT(g().world().first_named("obj_barraverde")->image_alpha, 0);
    tap_note();
    // The long note, hit while it still falls, inside the button's reach.
    for (int i = 0; i < 400 && !g().world().exists<obj_nota_tutorial>(); ++i)
        g().step();
    auto note = g().world().first<obj_nota_tutorial>();
    ASSERT_TRUE(note);
    for (int i = 0; i < 200 && note && note->y < 560; ++i)
        g().step();
    ASSERT_TRUE(note && !note->detenida);
    const double x = note->x, y = note->y;
    g().input().pointer_down(0, x, y);
    g().step();
    EXPECT_FALSE(g().world().exists<obj_nota_tutorial>());
    auto tail = g().world().first<obj_dura_tuto>();
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->estado, 0);
    const double base = tail->y;
    g().run_frames(5);
    EXPECT_DOUBLE_EQ(tail->y, base) << "the tail stays where its note was hit";
    g().input().pointer_up(0, x, y);
}

TEST_F(TutorialTest, AWaitingNoteWithItsFingerHintIsKeptAsAScreenshot) {
    open(true);
    ASSERT_NE(wait_for_halted_note(), nullptr);
    g().run_frames(160);
    ASSERT_TRUE(g().world().exists<obj_dedo>());
    launch->back_key();
    g().run_frames(20);
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    const std::string file = std::string(ARTEFACT_DIR) + "/tutorial-hint.png";
    ASSERT_TRUE(g().platform().screenshot(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 20000u);
}

}  // namespace
}  // namespace lf::test
