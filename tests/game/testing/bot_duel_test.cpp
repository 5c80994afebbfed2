// The bot-duel driver: in the online room it presses every quick-duel button 3 s in, in a
// song it ends the song 10 s in, and each return to the online room moves it to the next
// song until it passes the last one.
#include <gtest/gtest.h>

#include "core/czoapi_transport.h"
#include "core/testing_duel.h"
#include "songs/play/play_driver.h"
#include "songs/script_commands.h"
#include "tests/game/testing/testing_run.h"

namespace lf::test {
namespace {

// A stand-in for the online room's quick-duel button that counts its presses.
class obj_test_quick_duel : public Instance {
  public:
    LF_OBJECT(obj_aleatorio)
    void on_user_event(int index) override { presses += index == 10 ? 1 : 0; }
    int presses = 0;
};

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
    EXPECT_EQ(core::bot_duel_song(g), 0);

    enter(*l, "room_online");
    auto a = g.world().create<obj_test_quick_duel>(0, 0);
    auto b = g.world().create<obj_test_quick_duel>(0, 0);
    g.run_frames(170);
    EXPECT_EQ(a->presses, 0);
    g.run_frames(15);
    EXPECT_EQ(a->presses, 1) << "3 s into the room";
    EXPECT_EQ(b->presses, 1) << "every one of them";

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
    EXPECT_EQ(core::bot_duel_song(g), 1) << "the next duel takes the next song";
    enter(*l, "room_inicio");
    enter(*l, "room_online");
    EXPECT_EQ(core::bot_duel_song(g), 1) << "no song played in between";

    // Back from the last song.
    driver->cur_song = core::czoapi_globals(g).cantidad_canciones;
    driver->recien_jugado = true;
    enter(*l, "room_inicio");
    enter(*l, "room_online");
    EXPECT_FALSE(driver);
    EXPECT_EQ(logged("Fin de pruebas en canciones"), 1);
    EXPECT_EQ(core::bot_duel_song(g), std::nullopt);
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
