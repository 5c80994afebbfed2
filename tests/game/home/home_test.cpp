// The home room as a returning player reaches it from the title screen: its backdrop, the
// sparkles and the menu music, the exit question of the Back key, and a screenshot kept as an
// artefact.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/game/home/home_launch.h"
#include "ui/back_controller.h"
#include "ui/effects.h"
#include "ui/loading.h"
#include "ui/move_view.h"
#include "ui/overlay.h"

namespace lf::test {
namespace {

TEST_F(HomeTest, AReturningPlayerSeesTheBackdropTheSparklesAndHearsTheMusic) {
    played_once();
    // The same save was prepared by played_once(), which has to run first: the launch reads the
    // player from it.
    HomeLaunch launch(save, online(), true);
    Game& g = launch.game;
    ASSERT_TRUE(launch.tap_play());
    ASSERT_TRUE(launch.run_until_room("room_inicio"));
    EXPECT_EQ(g.world().count<ui::obj_back>(), 1);
    auto camera = g.world().first<ui::obj_move_view>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(g.world().views_enabled);
    ASSERT_TRUE(g.world().exists<ui::obj_cargando>());
    EXPECT_EQ(camera->puedo_mover, 0) << "frozen behind the refresh's loader";
    // The wait is bounded at 300 steps, so a loader that never closes ends in a failed check
    // instead of a hanging test.
    for (int i = 0; i < 300 && g.world().exists<ui::obj_cargando>(); ++i)
        g.step();  // the pack index is refreshed first
    EXPECT_EQ(camera->puedo_mover, 1);
    // Press, move and release are fed in separate steps. The finger goes up from 600 to 500, which
    // pushes the content up and so takes camera->y above its start of 0.
    g.input().pointer_down(0, 180, 600);
    g.step();
    g.input().pointer_move(0, 180, 500);
    g.step();
    EXPECT_GT(camera->y, 0) << "a drag scrolls the home room";
    // The view must follow the camera object within the same step, or the drawn room would lag
    // behind the drag.
    EXPECT_DOUBLE_EQ(g.world().views[0].camera_y, camera->y);
    g.input().pointer_up(0, 180, 500);
    g.run_frames(60);
    const int layer = g.world().layer_index("Background");
    // The index is checked before it is used, because a layer that is not found must not index
    // layers().
    ASSERT_GE(layer, 0);
    ASSERT_TRUE(g.world().layers()[layer].background);
    EXPECT_EQ(g.world().layers()[layer].background->sprite, *g.sprites().find("spr_fondo_menu"));
    const auto& music = core::globals(g).id_musica_fondo;
    ASSERT_TRUE(music);
    EXPECT_TRUE(g.platform().audio().is_playing(*music));
    bool sparkled = false;
    // Sparkles come with time rather than at entry, so up to 400 steps are given and the loop
    // stops at the first one.
    for (int i = 0; i < 400 && !sparkled; ++i) {
        g.step();
        sparkled = g.world().exists<ui::obj_estrella>();
    }
    EXPECT_TRUE(sparkled);
    std::filesystem::create_directories(ARTEFACT_DIR);
    std::string error;
    const std::string file = std::string(ARTEFACT_DIR) + "/home-room.png";
    ASSERT_TRUE(g.platform().screenshot(file, error)) << error;
    EXPECT_GT(std::filesystem::file_size(file), 20000u) << "a drawn screen, not a flat one";
}

TEST_F(HomeTest, BackAtHomeAsksExitAndOnlyYesEndsTheGame) {
    played_once();
    for (const char* answer : {"no", "yes"}) {
        SCOPED_TRACE(answer);
        // Each answer gets its own launch, since "yes" ends the game; both launches share the save
        // made above.
        HomeLaunch launch(save, online());
        Game& g = launch.game;
        ASSERT_TRUE(launch.tap_play());
        ASSERT_TRUE(launch.run_until_room("room_inicio"));
        for (int i = 0; i < 300 && g.world().exists<ui::obj_oscuro>(); ++i)
            g.step();  // the refresh's loader has gone
        launch.back_key();
        // The question is a dialog of the device, not an object in the room. It is checked for
        // null before its text is read, and the answer is scripted only after that.
        const Dialog* question = g.platform().device().dialogs().current();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text, "Exit?");
        g.platform().device().dialogs().script_answer(answer);
        g.run_frames(5);
        // For "no" the game must still run and stay in the same room; for "yes" it must have
        // stopped, with exit code 0 as a normal end.
        const bool yes = std::string(answer) == "yes";
        EXPECT_EQ(g.running(), !yes);
        EXPECT_EQ(g.exit_code(), 0);
        if (!yes) {
            EXPECT_EQ(g.world().room_name(), "room_inicio");
            EXPECT_FALSE(g.world().first<ui::obj_back>()->salir) << "the answer was taken";
        }
    }
}

}  // namespace
}  // namespace lf::test
