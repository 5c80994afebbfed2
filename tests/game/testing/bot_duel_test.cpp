// The bot-duel driver: in the online room it presses the quick-duel button 3 s in and the
// search takes its song, in a song it ends the song 10 s in, and each return to the online
// room moves it to the next song until it passes the last one.
#include <gtest/gtest.h>

#include "compete/quick_duel_search.h"
#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/czoapi_transport.h"
#include "core/testing_duel.h"
#include "core/user_data.h"
#include "songs/play/play_driver.h"
#include "songs/script_commands.h"
#include "tests/game/testing/testing_run.h"
#include "ui/bar_buttons.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

struct BotDuel : TestingRun {
    static void enter(HomeLaunch& l, const char* room) {
        l.game.world().room_goto(room);
        l.game.step();
        ASSERT_EQ(l.game.world().room_name(), room);
    }
};

TEST_F(BotDuel, ItDuelsSongAfterSongAndStopsPastTheLast) {
    auto l = at_home(true, true, {"testing_bot_duel=true"});
    Game& g = l->game;
    auto driver = g.world().first<core::obj_botduelo_pruebas>();
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->cur_song, 0);
    driver->cur_song = 5;  // as if five songs had been played
    core::setUserValue(g, core::balance_key(core::Currency::Stars), 50);

    // On the online screen it presses the quick-duel button 3 s in; the search, once
    // confirmed, takes the driver's song.
    auto tab = g.world().first<ui::obj_boton_online>();
    ASSERT_TRUE(tab);
    tap_at(g, tab->x, tab->y);
    ASSERT_TRUE(l->run_until_room("room_online", 60));
    g.run_frames(170);
    EXPECT_FALSE(g.world().exists<ui::obj_scr_mensaje_ok>());
    for (int i = 0; i < 30 && !g.world().exists<ui::obj_scr_mensaje_ok>(); ++i)
        g.step();
    auto ok = g.world().first<ui::obj_scr_mensaje_ok>();
    ASSERT_TRUE(ok) << "the quick duel asks to confirm";
    tap_at(g, ok->x, ok->y);
    g.run_frames(5);
    ASSERT_TRUE(g.world().exists<compete::obj_botduelo_solo>());
    const Value& songs_drawn = core::globals(g).duel.fixture_cancion_nro;
    ASSERT_TRUE(songs_drawn.is_array() && !songs_drawn.empty());
    EXPECT_EQ(songs_drawn[0], 5);

    ASSERT_FALSE(songs::start_song(g, {"0", "easy"}).has_value());
    ASSERT_TRUE(l->run_until_room("room_cancion", 10));
    g.run_frames(125);
    EXPECT_EQ(logged("apretado boton"), 1);
    auto song = g.world().first<songs::obj_creanotas>();
    ASSERT_TRUE(song);
    EXPECT_FALSE(song->endCancion);
    g.run_frames(480);
    EXPECT_TRUE(song->endCancion) << "10 s into the song it ends as if played";

    enter(*l, "room_online");
    EXPECT_EQ(driver->cur_song, 6) << "the next duel takes the next song";
    enter(*l, "room_inicio");
    enter(*l, "room_online");
    EXPECT_EQ(driver->cur_song, 6) << "no song played in between";

    // Back from the last song.
    driver->cur_song = core::czoapi_globals(g).cantidad_canciones;
    driver->recien_jugado = true;
    enter(*l, "room_inicio");
    enter(*l, "room_online");
    EXPECT_FALSE(driver);
    EXPECT_EQ(logged("Fin de pruebas en canciones"), 1);
}

TEST_F(BotDuel, OnlyBothSettingsMakeItAndItTellsTheTKey) {
    {
        auto l = at_home(true, true);
        EXPECT_FALSE(l->game.world().exists<core::obj_botduelo_pruebas>()) << "testing alone";
    }
    {
        auto l = at_home(false, false, {"testing_bot_duel=true"});
        EXPECT_FALSE(l->game.world().exists<core::obj_botduelo_pruebas>()) << "no testing run";
    }
    auto l = at_home(true, true, {"testing_bot_duel=true"});
    Game& g = l->game;
    g.input().key_down('t');
    g.run_frames(3);
    g.input().key_up('t');
    g.step();
    EXPECT_EQ(logged("key press t"), 1);
    EXPECT_EQ(logged("key down t"), 3);
    EXPECT_EQ(logged("key up t"), 1);
}

}  // namespace
}  // namespace lf::test
