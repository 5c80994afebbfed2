// Entering the home room refreshes the pack index from the game server behind the loader until
// one refresh has succeeded; an unreachable server or a garbled index leaves the player at home
// with the message and no loader, and the next entry tries again.
#include <gtest/gtest.h>

#include "core/playerprefs.h"
#include "songs/dlc.h"
#include "songs/dlc_index.h"
#include "tests/game/home/home_launch.h"
#include "ui/back_controller.h"
#include "ui/loading.h"
#include "ui/message_box.h"

namespace lf::test {
namespace {

// Both the scripted faults and the request counts use this path, so it has to match the one the
// game asks for; otherwise the counts would read 0.
constexpr const char* kIndex = "/dlc/cdz2/dlc.json";

// Adds to the home fixture the launch, the bounded wait and the second entry that both refresh
// tests share.
struct RefreshTest : HomeTest {
    // A returning player at home, with the loader of the refresh already open.
    std::unique_ptr<HomeLaunch> at_home(const std::string& base) {
        // The launch lives on the heap and is handed to the caller, which must keep it as long as
        // it uses launch->game. EXPECT is used because ASSERT cannot return from a function with a
        // result; the caller therefore goes on after a failure.
        auto launch = std::make_unique<HomeLaunch>(save, online(base));
        EXPECT_TRUE(launch->tap_play());
        EXPECT_TRUE(launch->run_until_room("room_inicio"));
        return launch;
    }
    // Steps until the loader is gone or 300 steps have passed, and returns whether it has gone, so
    // a stuck refresh is reported as false.
    static bool settle(Game& g) {
        for (int i = 0; i < 300 && g.world().exists<ui::obj_cargando>(); ++i)
            g.step();
        return !g.world().exists<ui::obj_cargando>();
    }
    // The detour through room_menu makes this a real second entry. A step follows each request so
    // that the first room change is carried out before the next is asked for.
    static void reenter_home(Game& g) {
        g.world().room_goto("room_menu");
        g.step();
        g.world().room_goto("room_inicio");
        g.step();
    }
};

TEST_F(RefreshTest, TheFirstEntryRefreshesTheIndexOnceBehindTheLoader) {
    played_once();
    // Requests from before the launch are dropped, so the count at the end covers this game's two
    // entries only.
    server->clear_requests();
    auto home = at_home(server->base_url());
    Game& g = home->game;
    auto loader = g.world().first<ui::obj_cargando>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->texto.value_or(""), "Downloading songs list");
    ASSERT_TRUE(settle(g));
    EXPECT_EQ(g.world().first<ui::obj_back>()->canciones_actualizadas, 1);
    const Value& store = songs::dlc_state(g)._dlc_json;
    ASSERT_TRUE(store["dlc"].contains("musica7_dlc"));
    // The local version 0 means known but not installed; the server's version is kept apart in
    // remote_version.
    EXPECT_EQ(store["dlc"]["musica7_dlc"]["version"], 0);
    EXPECT_EQ(store["dlc"]["musica7_dlc"]["remote_version"], 2);
    EXPECT_EQ(store["dlc"]["musica7_dlc"]["label"], "Seven");
    reenter_home(g);
    EXPECT_FALSE(g.world().exists<ui::obj_cargando>());
    EXPECT_EQ(server->requests_to(kIndex).size(), 1u) << "no second refresh after a success";
}

TEST_F(RefreshTest, AFailedRefreshLeavesThePlayerHomeWithTheMessageAndTriesAgain) {
    for (const char* fault : {"unreachable", "garbled", "old format"}) {
        SCOPED_TRACE(fault);
        // Every round starts from a wiped save, so nothing stored under one fault can help or
        // spoil the next.
        std::filesystem::remove_all(save);
        played_once();
        const bool unreachable = std::string(fault) == "unreachable";
        // Faults are set before the launch because entering home already sends the request. The
        // garbled reply carries status 200 and JSON that is cut off, so the transfer succeeds and
        // only the parsing can fail.
        if (std::string(fault) == "garbled") server->fail_next(kIndex, 1, 200, "{\"version\": 1,");
        if (std::string(fault) == "old format") server->set_pack_index_version(2);
        // The unreachable address stays with this game for good, so its retry fails too. That is
        // why the success checks at the end leave this round out.
        auto home = at_home(unreachable ? "http://127.0.0.1:1" : server->base_url());
        Game& g = home->game;
        ASSERT_TRUE(settle(g)) << "the loader is closed";
        EXPECT_EQ(g.world().room_name(), "room_inicio");
        // A player with an account may also be told that the start-up sync failed.
        bool told = false;
        // All open boxes are searched, since the one about the song list need not be the first.
        for (auto& box : g.world().every<ui::obj_scr_mensaje>())
            told =
                told || box->txt.find("error when downloading the song list") != std::string::npos;
        EXPECT_TRUE(told);
        EXPECT_EQ(g.world().first<ui::obj_back>()->canciones_actualizadas, 0);
        // The server outlives the round, so its index version is put back before the retry.
        // Clearing the requests makes the later count of 1 stand for the retry alone.
        server->set_pack_index_version(1);
        server->clear_requests();
        reenter_home(g);
        EXPECT_TRUE(g.world().exists<ui::obj_cargando>()) << "the next entry tries again";
        settle(g);
        if (!unreachable) {
            EXPECT_EQ(server->requests_to(kIndex).size(), 1u);
            EXPECT_EQ(g.world().first<ui::obj_back>()->canciones_actualizadas, 1);
        }
    }
}

}  // namespace
}  // namespace lf::test

namespace lf::test {
namespace {

TEST(PackIndexMerge, KeepsInstalledPacksAndRefusesWhatItCannotUse) {
    // The merge is called directly with hand-made values, so no index has to be downloaded.
    Game g;
    songs::dlc_system_init(g, "http://127.0.0.1:1/dlc/cdz2/");
    // This is a reference to the live state, so each merge shows through it, while "before" is a
    // copy to compare with.
    Value& store = songs::dlc_state(g)._dlc_json;
    // Pack 1 has version 1 and counts as installed; pack 2 has version 0 and does not. The new
    // index leaves pack 2 out, so only that one may be dropped.
    store["dlc"]["musica1_dlc"] = Value{{"version", 1}, {"name", "musica1_dlc"}};
    store["dlc"]["musica2_dlc"] = Value{{"version", 0}, {"name", "musica2_dlc"}};
    const Value before = store;
    // The result names what was refused, and an empty string means success.
    EXPECT_EQ(songs::dlc_merge_index(g, Value{{"version", 2}, {"dlc", Value::object()}}),
              "version");
    EXPECT_EQ(store, before) << "a refused index changes nothing";
    // Packs 1 and 4 are usable; each of the others breaks one rule. A bad entry is skipped on its
    // own: the call still succeeds and the usable packs are taken.
    const Value index = Value::parse(R"({"version": 1, "puntajes": {"1": [10, 20]}, "dlc": {
        "musica1_dlc": {"version": 3, "label": "One"},
        "../musica5_dlc": {"version": 1},
        "musica9_dlc": {"version": "2"},
        "musica8_dlc": {"version": 1e300},
        "musica1234567890_dlc": {"version": 1},
        "musica4_dlc": {"version": 1, "label": "Four"}}})");
    ASSERT_EQ(songs::dlc_merge_index(g, index), "");
    const Value& dlc = store["dlc"];
    EXPECT_EQ(dlc["musica1_dlc"]["version"], 1) << "the installed version stays";
    EXPECT_EQ(dlc["musica1_dlc"]["remote_version"], 3);
    EXPECT_EQ(dlc["musica1_dlc"]["label"], "One");
    EXPECT_FALSE(dlc.contains("musica2_dlc")) << "never installed and no longer listed";
    EXPECT_FALSE(dlc.contains("../musica5_dlc")) << "not a pack name";
    EXPECT_FALSE(dlc.contains("musica9_dlc")) << "a version that is no whole number";
    EXPECT_FALSE(dlc.contains("musica8_dlc")) << "a version beyond any count";
    EXPECT_FALSE(dlc.contains("musica1234567890_dlc")) << "a pack name of ten digits";
    // A new pack starts at version 0 and takes its name from its key, as the index entry gives
    // only version and label.
    EXPECT_EQ(dlc["musica4_dlc"]["version"], 0);
    EXPECT_EQ(dlc["musica4_dlc"]["name"], "musica4_dlc");
    EXPECT_EQ(core::playerprefs_get(g, "top_puntajes"), R"({"1":[10,20]})");
    Value later = index;
    later["puntajes"] = Value{{"1", Value::array({1, 2})}};
    ASSERT_EQ(songs::dlc_merge_index(g, later), "");
    EXPECT_EQ(core::playerprefs_get(g, "top_puntajes"), R"({"1":[10,20]})")
        << "stored scores are never replaced";
}

}  // namespace
}  // namespace lf::test
