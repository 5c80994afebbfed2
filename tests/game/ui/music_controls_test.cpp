// The music switch and the settings row: they set the stored setting, fade the menu music, and
// restart it when it had stopped (faded in by the switch, at once by the row).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/anim_controller.h"
#include "core/audio.h"
#include "core/core_globals.h"
#include "core/game_controller.h"
#include "core/playerprefs.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/phone/phone.h"
#include "ui/music_controls.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

struct MusicControls : ::testing::Test {
    test::Phone phone{"music", {{"network=false"}, false, {}}};
    Game& game = phone.game();
    MusicControls() {
        RoomDef room;
        room.name = "room_a";
        game.rooms().add(room);
        ui::register_ui(game);
        game.start("room_a");
        core::create_anim_controller(game);
        game.world().create<core::obj_gameController>(0, 0);
        core::CoreGlobals& g = core::globals(game);
        g.musicafondo = "background_music";
        g.sonido = 1;
        g.id_musica_fondo = core::scr_play_sound(game, "background_music", true, 0.8, 0);
    }
    Audio& audio() { return game.platform().audio(); }
    double menu_gain() { return audio().get_gain(*core::globals(game).id_musica_fondo); }
};

TEST_F(MusicControls, TheSwitchTurnsTheMusicOffAndFadesItBackInWhenStopped) {
    auto sw = game.world().create<ui::obj_sonido>(300, 100);
    game.run_frames(10);
    EXPECT_EQ(sw->image_index, 0);
    EXPECT_DOUBLE_EQ(sw->image_xscale, 1);  // grown in from 0.8
    sw->on_click();
    EXPECT_EQ(sw->image_index, 1);
    EXPECT_EQ(core::playerprefs_get(game, "sonido"), 0);
    game.run_frames(61);
    EXPECT_DOUBLE_EQ(menu_gain(), 0);
    audio().stop(*core::globals(game).id_musica_fondo);  // the menu music had stopped
    sw->on_click();
    EXPECT_EQ(sw->image_index, 0);
    EXPECT_EQ(core::playerprefs_get(game, "sonido"), 1);
    game.run_frames(15);
    EXPECT_NEAR(menu_gain(), 0.9, 0.01);  // halfway from a new copy's full gain to 0.8
    game.run_frames(16);
    EXPECT_DOUBLE_EQ(menu_gain(), 0.8);
}

TEST_F(MusicControls, TheSettingsRowFollowsTheStoredSettingAndRestartsAtOnce) {
    core::playerprefs_set(game, "sonido", 0);
    core::globals(game).sonido = 0;
    audio().stop(*core::globals(game).id_musica_fondo);
    auto row = game.world().create<ui::obj_musica_fondo>(180, 400);
    EXPECT_EQ(row->activo, 0);
    row->on_click();
    EXPECT_EQ(row->activo, 1);
    EXPECT_DOUBLE_EQ(menu_gain(), 0.8);  // started at once
    row->on_click();
    EXPECT_EQ(row->activo, 0);
    EXPECT_EQ(core::globals(game).sonido, 0);
}

TEST_F(MusicControls, ASwitchMadeWhileTheMusicIsOffShowsOffAndSilencesIt) {
    core::globals(game).sonido = 0;
    auto sw = game.world().create<ui::obj_sonido>(300, 100);
    game.run_frames(61);
    EXPECT_EQ(sw->image_index, 1);
    EXPECT_DOUBLE_EQ(menu_gain(), 0);
}

}  // namespace
}  // namespace lf::test
