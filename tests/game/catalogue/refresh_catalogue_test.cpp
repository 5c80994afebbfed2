// The home room's pack-index refresh brings the catalogue with it: the server's song order
// joins the stored one, the packs get their states and titles, the first songs of the order
// queue their packs, and the completed songs are counted again. A failed refresh still lists
// the packs the device already has.
#include <gtest/gtest.h>

#include "core/czoapi_transport.h"
#include "core/playerprefs.h"
#include "core/user_data.h"
#include "songs/catalogue.h"
#include "songs/dlc.h"
#include "songs/dlc_index.h"
#include "songs/song_globals.h"
#include "songs/song_state.h"
#include "tests/game/home/home_launch.h"
#include "ui/back_controller.h"
#include "ui/loading.h"

namespace lf::test {
namespace {

// The server offers packs 9 and 8 with the fields the tests look for later, and an order that also
// names 7 but leaves out 3 to 6. Each test then seeds the save area, calls home() and reads the
// catalogue from the game it returns.
struct CatalogueRefresh : HomeTest {
    CatalogueRefresh() {
        server->add_pack("musica9_dlc", 1, "zip", Value{{"label", "Nine"}, {"minutos", 3}});
        server->add_pack("musica8_dlc", 1, "zip", Value{{"label", "Eight"}, {"type", 1}});
        server->set_pack_order(Value::array({0, 1, 2, 9, 7, 8}));
    }
    // A returning player enters the home room; the refresh has ended.
    std::unique_ptr<HomeLaunch> home(const std::string& base = "") {
        auto launch = std::make_unique<HomeLaunch>(save, online(base));
        // The hook takes the place of the real download. It records the name and never reports an
        // end, so the first download stays under way and later packs remain in the queue.
        ui::back_state(launch->game).hooks.dlc_download = [this](ui::obj_back&, const Value& d) {
            downloads.push_back(d.value("name", ""));
        };
        EXPECT_TRUE(launch->tap_play());
        EXPECT_TRUE(launch->run_until_room("room_inicio"));
        Game& g = launch->game;
        // The loading object marks a refresh still running. After 300 frames the wait gives up and
        // the next check reports it; that check is an EXPECT because an ASSERT cannot be used in a
        // function that returns a value.
        for (int i = 0; i < 300 && g.world().exists<ui::obj_cargando>(); ++i)
            g.step();
        EXPECT_FALSE(g.world().exists<ui::obj_cargando>());
        return launch;
    }
    std::vector<std::string> downloads;
};

TEST_F(CatalogueRefresh, TheServersOrderStatesAndTitlesArriveWithTheIndex) {
    played_once();
    {
        // The inner scope ends this launch before home() opens the same save area, and the flush
        // puts the scores in storage for it.
        HomeLaunch before(save, online());
        core::playerprefs_set(before.game, songs::best_score_key(9, 2), 100);
        core::playerprefs_set(before.game, songs::best_score_key(3, 1), 100);
        // A wrong count on purpose: two best scores are stored, so a recount must turn 7 into 2.
        core::setUserValue(before.game, "canciones_completadas", 7);
        core::playerprefs_flush(before.game);
    }
    auto launch = home();
    Game& g = launch->game;
    // The server sends 0, 1, 2, 9, 7, 8. Songs 3 to 6, which it leaves out, keep their place after
    // 2 and come before 9.
    EXPECT_EQ(core::playerprefs_get(g, "ordenamiento"), "0-1-2-3-4-5-6-9-7-8");
    auto back = ui::back_state(g).back;
    EXPECT_EQ(back->ordenamiento, "0-1-2-3-4-5-6-9-7-8");
    EXPECT_EQ(back->ordenamiento_array.size(), 10u);
    // Songs count from 0, so the highest number is 9 while the order holds ten entries.
    EXPECT_EQ(songs::cantidad_canciones(g), 9);
    EXPECT_EQ(songs::song_list(g), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9, 7, 8}));
    const Value& map = songs::globals(g).map_canciones;
    for (const char* key : {"musica7", "musica8", "musica9"})
        EXPECT_EQ(map[key], songs::kNotInstalled) << key;
    EXPECT_EQ(songs::globals(g).txt[9], "Nine");
    // The last argument is the song's zero-based place in the order: song 9 stands at 7 and song 8
    // at 9.
    EXPECT_EQ(songs::song_entry(g, 9, 7).diamond_price, 5) << "a 3-minute pack: base + 2";
    EXPECT_EQ(songs::song_entry(g, 8, 9).type, songs::kTypeStars);
    EXPECT_EQ(core::getUserValue(g, "canciones_completadas"), 2) << "the count is made again";
    EXPECT_TRUE(downloads.empty()) << "the first three songs are built in";

    // The next run merges the same index into the stored order: nothing changes.
    launch.reset();
    auto next = home();
    EXPECT_EQ(core::playerprefs_get(next->game, "ordenamiento"), "0-1-2-3-4-5-6-9-7-8");
}

TEST_F(CatalogueRefresh, TheFirstSongsOfTheOrderQueueTheirPacks) {
    server->set_remote_value("ordenamiento", "9-0-8-7");
    played_once();
    auto launch = home();
    Game& g = launch->game;
    // The remote value leads as it is, and songs 1 and 2, found in the server's pack order but not
    // in the remote value, go to the end.
    EXPECT_EQ(core::playerprefs_get(g, "ordenamiento"), "9-0-8-7-1-2");
    EXPECT_EQ(downloads, (std::vector<std::string>{"musica9_dlc"}))
        << "one download at a time; song 0 is built in, song 7 comes fourth";
    auto back = ui::back_state(g).back;
    // An ASSERT, since front() on an empty list is undefined.
    ASSERT_EQ(back->lista_canciones.size(), 1u);
    EXPECT_EQ(back->lista_canciones.front()["name"], "musica8_dlc");
}

TEST_F(CatalogueRefresh, AFailedRefreshListsThePacksTheDeviceHas) {
    played_once();
    {
        HomeLaunch first(save, online());
        first.game.step();
        // Equal version and remote_version describe a pack that is installed and up to date, so 7
        // and 12 need no download later.
        Value& store = songs::dlc_state(first.game)._dlc_json;
        for (int n : {7, 12})
            store["dlc"]["musica" + std::to_string(n) + "_dlc"] = {
                {"name", "musica" + std::to_string(n) + "_dlc"},
                {"version", 1},
                {"remote_version", 1},
                {"label", n == 7 ? "Seven" : "Twelve"}};
        // An index without packs must merge without an error text, and it must not drop the two
        // packs already in the store; the launches below read them back from the same save area.
        ASSERT_EQ(
            songs::dlc_merge_index(first.game, Value{{"version", 1}, {"dlc", Value::object()}}),
            "");
    }
    {
        HomeLaunch start(save, online("http://127.0.0.1:1"));
        for (int i = 0; i < 5; ++i)
            start.game.step();
        // Two packs plus 6 built-in songs would give 8. Pack 12 has to be reachable by its number,
        // so the answer is 12.
        EXPECT_EQ(songs::cantidad_canciones(start.game), 12)
            << "the highest pack number from the start, not the count of packs + 6";
    }
    auto launch = home("http://127.0.0.1:1");
    Game& g = launch->game;
    // Zero shows that the list below comes from the device and not from a finished refresh.
    EXPECT_EQ(ui::back_state(g).back->canciones_actualizadas, 0);
    EXPECT_EQ(songs::cantidad_canciones(g), 12);
    EXPECT_EQ(songs::globals(g).map_canciones["musica12"], songs::kInstalled);
    EXPECT_EQ(songs::globals(g).txt[12], "Twelve");
    EXPECT_TRUE(downloads.empty());
}

}  // namespace
}  // namespace lf::test
