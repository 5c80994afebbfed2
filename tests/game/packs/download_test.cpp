// Downloading packs through obj_back's queue against the game server: a pack installs with its
// music and charts, states 0/1/2 follow the store, songs download one at a time in the order
// asked, a failure is told in the room where it happened and leaves the queue idle, and a
// loader hold is released only by a download whose requester opened one.
#include <gtest/gtest.h>

#include "core/playerprefs.h"
#include "core/request.h"
#include "platform/files/ini_file.h"
#include "songs/chart_loader.h"
#include "songs/dlc_download.h"
#include "songs/dlc_index.h"
#include "songs/song_card.h"
#include "songs/song_state.h"
#include "tests/game/packs/pack_rig.h"
#include "tests/support/song_card/test_song_card.h"

namespace lf::test {
namespace {

using Downloads = PackTest;

TEST_F(Downloads, APackInstallsWithItsMusicAndChartsAndTheCardsLearnIt) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    ASSERT_EQ(state_of(g, 7), songs::kNotInstalled);
    ASSERT_EQ(state_of(g, 9), songs::kNotInstalled);
    // Both cards exist before the download starts, so what they show afterwards must have reached
    // them from the install.
    auto locked = g.world().create<obj_test_card>(100, 100, 0);
    locked->cual = 7, locked->ordenamiento = 7;
    auto free = g.world().create<obj_test_card>(100, 300, 0);
    free->cual = 9, free->ordenamiento = 9;

    // Both songs are asked for before any step, so the second has to wait its turn behind the
    // first.
    songs::scr_descargar_cancion(g, 7);
    songs::scr_descargar_cancion(g, 9);
    ASSERT_TRUE(downloads_done(g));

    for (int song : {7, 9}) {
        SCOPED_TRACE(song);
        EXPECT_EQ(state_of(g, song), songs::kInstalled);
        const std::string n = std::to_string(song);
        EXPECT_TRUE(std::filesystem::is_regular_file(pack_folder(song) / ("musica" + n + ".ogg")));
        for (const char* d : {"easy", "normal", "hard"}) {
            // The charts are loaded through the game's own file access with a path relative to the
            // save folder, which shows that the game can find them and not only the disk check
            // above.
            const auto ini = IniFile::load(
                g.platform().files(), "dlc/musica" + n + "_dlc/" + songs::chart_file_name(song, d));
            ASSERT_TRUE(ini);
            // The parser's result carries a chart only if the text could be read as one, so a file
            // that merely exists is not enough.
            EXPECT_TRUE(songs::parse_chart(*ini).chart) << d;
        }
        EXPECT_TRUE(songs::song_data(g, song).music_ready);
    }
    EXPECT_FALSE(std::filesystem::exists(save / "dlc" / "_temp"));
    EXPECT_EQ(locked->instalado, 1);
    EXPECT_EQ(locked->descargando, 0);
    EXPECT_FALSE(locked->botonplay) << "a locked pack gets no play button";
    EXPECT_TRUE(free->botonplay) << "a free pack's card can be played at once";
    EXPECT_EQ(zips_asked(), (std::vector<std::string>{"musica7_dlc_v1.zip", "musica9_dlc_v1.zip"}));

    // The next start reads the same installed packs from the store.
    home.reset();
    // The first launch is destroyed before this one starts, so the states below can only come from
    // what was saved.
    auto next = at_home();
    EXPECT_EQ(state_of(next->game, 7), songs::kInstalled);
    EXPECT_EQ(songs::dlc_get_descriptor(next->game, "musica9_dlc")["version"], 1);
}

TEST_F(Downloads, BuiltInInstalledAndOutdatedSongsQueueNothing) {
    played_once();
    {
        // The inner scope ends this launch before the server offers version 2. The later launch
        // then finds version 1 on disk and version 2 in the index.
        auto home = at_home();
        songs::scr_descargar_cancion(home->game, 7);
        ASSERT_TRUE(downloads_done(home->game));
    }
    // The server's pack grows to version 2: installed at 1, the song is outdated (state 2).
    server->add_pack("musica7_dlc", 2, made_pack(7), Value{{"label", "Harbor Lights"}});
    server->clear_requests();
    auto home = at_home();
    Game& g = home->game;
    const Value d = songs::dlc_get_descriptor(g, "musica7_dlc");
    // The member version is what is installed and remote_version is what the server offers. Here 1
    // against 2 makes the song outdated.
    EXPECT_EQ(d["version"], 1);
    EXPECT_EQ(d["remote_version"], 2);
    EXPECT_EQ(state_of(g, 7), songs::kOutdated);
    EXPECT_TRUE(songs::song_data(g, 7).music_ready) << "an outdated pack still plays";
    auto back = ui::back_state(g).back;
    // Song 3 is built in and song 7 is outdated but installed. Neither may enter the queue or mark
    // a download as running.
    for (int song : {3, 7}) {
        songs::scr_descargar_cancion(g, song);
        EXPECT_TRUE(back->lista_canciones.empty()) << song;
        EXPECT_EQ(back->descargando, 0) << song;
    }
    // Downloaded directly, the outdated pack fetches the file of version 2.
    int ok = 0;
    // Calling dlc_download goes round the queue, which would turn this song away. It returns true
    // when a fetch was started and false when there was nothing to fetch.
    EXPECT_TRUE(songs::dlc_download(
        *back, d, [&](Instance&, const Value&) { ++ok; },
        [](Instance&, const Value&, int, const std::string& t, const std::string&) {
            ADD_FAILURE() << t;
        },
        {}));
    // Stops at the first ok, or after 600 frames so that a lost answer cannot hang the test.
    for (int i = 0; i < 600 && ok == 0; ++i)
        g.step();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(zips_asked(), std::vector<std::string>{"musica7_dlc_v2.zip"});
    EXPECT_EQ(songs::dlc_get_descriptor(g, "musica7_dlc")["version"], 2);
    // Installed, current and on disk: the ok callback runs at once and nothing is fetched.
    EXPECT_FALSE(songs::dlc_download(*back, songs::dlc_get_descriptor(g, "musica7_dlc"),
                                     [&](Instance&, const Value&) { ++ok; }, {}, {}));
    EXPECT_EQ(ok, 2);
    EXPECT_EQ(zips_asked().size(), 1u);
}

TEST_F(Downloads, SongsDownloadOneAtATimeInTheOrderAsked) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    auto back = ui::back_state(g).back;
    // The first 9 starts at once and leaves the list, so 7, 9 and 8 are left waiting, which gives
    // the size of 3 below.
    for (int song : {9, 7, 9, 8})
        songs::scr_descargar_cancion(g, song);
    EXPECT_EQ(back->descargando, 1);
    EXPECT_EQ(back->lista_canciones.size(), 3u) << "asked twice with no preview: queued twice";
    ASSERT_TRUE(downloads_done(g));
    // Four requests lead to three files. By the time the second 9 has its turn the pack is
    // installed, so it must pass the queue on without a fetch or song 8 would never start.
    EXPECT_EQ(zips_asked(), (std::vector<std::string>{"musica9_dlc_v1.zip", "musica7_dlc_v1.zip",
                                                      "musica8_dlc_v1.zip"}))
        << "the second 9 finds its pack installed and hands on to 8";
    for (int song : {7, 8, 9})
        EXPECT_EQ(state_of(g, song), songs::kInstalled) << song;
}

TEST_F(Downloads, AFailureIsToldAndLeavesTheQueueIdleUntilTheNextRequest) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    auto back = ui::back_state(g).back;
    // Only one request fails, so the same file can be fetched when song 7 is asked for again.
    server->fail_next("/dlc/cdz2/musica7_dlc_v1.zip", 1, 500);
    songs::scr_descargar_cancion(g, 7);
    songs::scr_descargar_cancion(g, 8);
    // Steps until the message appears, with a limit of 600 in case it never does.
    for (int i = 0; i < 600 && !box_says(g, "error downloading the song"); ++i)
        g.step();
    EXPECT_TRUE(box_says(g, "error downloading the song")) << "told at once in the home room";
    EXPECT_EQ(log_lines_with("ERROR: | 500 | Non 2xx status code"), 1);
    // Another 60 frames give the queue time to move on by itself, which it must not do after a
    // failure.
    for (int i = 0; i < 60; ++i)
        g.step();
    EXPECT_EQ(back->descargando, 0);
    ASSERT_EQ(back->lista_canciones.size(), 1u) << "song 8 waits";
    EXPECT_EQ(state_of(g, 7), songs::kNotInstalled);
    EXPECT_EQ(zips_asked(), std::vector<std::string>{"musica7_dlc_v1.zip"});

    // Song 7 joins the list behind the waiting song 8 and sets the queue going again, so the order
    // of files is 7 (failed), 8, 7.
    songs::scr_descargar_cancion(g, 7);
    ASSERT_TRUE(downloads_done(g));
    EXPECT_EQ(zips_asked(), (std::vector<std::string>{"musica7_dlc_v1.zip", "musica8_dlc_v1.zip",
                                                      "musica7_dlc_v1.zip"}))
        << "the entry left from before goes first";
    EXPECT_EQ(state_of(g, 7), songs::kInstalled);
    EXPECT_EQ(state_of(g, 8), songs::kInstalled);
}

TEST_F(Downloads, ADownloadReleasesALoaderHoldOnlyWhenItsRequesterOpenedOne) {
    played_once();
    auto home = at_home();
    Game& g = home->game;
    // This hold stands for some other part of the game. The request below does not say that it
    // opened one, so finishing song 8 must leave the hold in place.
    ui::scr_cargar(g, std::string("someone else's wait"));
    songs::scr_descargar_cancion(g, 8);
    ASSERT_TRUE(downloads_done(g));
    for (int i = 0; i < 30; ++i)
        g.step();
    EXPECT_TRUE(g.world().exists<ui::obj_cargando>()) << "the other hold stays";
    // Closes the hold opened above. Left open, it would keep the loader alive and spoil the checks
    // that follow.
    ui::scr_descargar(g);

    ui::scr_cargar(g, std::string("waiting for song 9"));
    // The last argument says that the requester opened a hold, which makes the download
    // responsible for releasing it.
    songs::scr_descargar_cancion(g, 9, true);
    ASSERT_TRUE(downloads_done(g));
    settle(g);
    EXPECT_FALSE(g.world().exists<ui::obj_cargando>()) << "its own hold is released";

    ui::scr_cargar(g, std::string("waiting for song 9 again"));
    // Song 9 is installed by now, so no download will finish later. The hold has to be released on
    // this path too, or the loader would stay for good.
    songs::scr_descargar_cancion(g, 9, true);
    settle(g);
    EXPECT_FALSE(g.world().exists<ui::obj_cargando>()) << "nothing to download still releases it";
}

TEST_F(Downloads, ASecondRefreshWhileOneIsPendingAnswersItsOwnCaller) {
    played_once();
    // Launched by hand and not settled, so that the refresh made on entering the home room is
    // still waiting for its answer.
    auto launch = std::make_unique<HomeLaunch>(save, online());
    Game& g = launch->game;
    ASSERT_TRUE(launch->tap_play());
    ASSERT_TRUE(launch->run_until_room("room_inicio"));
    ASSERT_TRUE(g.world().exists<ui::obj_cargando>()) << "the home room's refresh is pending";
    auto back = ui::back_state(g).back;
    std::vector<int> codes;
    int ok = 0;
    // The second call is turned away at once: it returns kNoRequest and its own error callback
    // gets -2 before any step is run. It must not replace the callbacks of the refresh already
    // under way.
    const int64_t id = songs::dlc_update_descriptors(
        *back, [&](Instance&) { ++ok; },
        [&](Instance&, int code, const std::string&, const std::string&) {
            codes.push_back(code);
        });
    EXPECT_EQ(id, core::kNoRequest);
    EXPECT_EQ(codes, std::vector<int>{-2});
    settle(g);
    EXPECT_FALSE(g.world().exists<ui::obj_cargando>()) << "the first caller's hold is released";
    EXPECT_EQ(back->canciones_actualizadas, 1) << "the first caller's ok ran";
    // The answer to the first refresh must not reach the second caller, who has already had its
    // error.
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(server->requests_to("/dlc/cdz2/dlc.json").size(), 1u);
}

TEST(DownloadFrame, FollowsThePercentWithinTheButtonsFrames) {
    // An empty frame means that the ring should stay as it is. That is the result for a total that
    // is zero, negative, a text or null.
    struct Case {
        Value total, downloaded;
        std::optional<int> frame;
    } cases[] = {
        {100, 0, 3},    {100, 1, 3},     {100, 2, 1},     {100, 40, 9},   {100, 100, 24},
        {100, 150, 24}, {0, 50, {}},     {-5, 1, {}},     {"100", 1, {}}, {Value(), 1, {}},
        {1000, 5, 3},   {1000, 996, 24}, {1000, 620, 15},
    };
    // Shares of 0 and 1 percent give frame 3, and so does 5 of 1000, while 2 percent gives frame
    // 1. More than the total, as in 150 of 100, is held at frame 24.
    for (const Case& c : cases)
        EXPECT_EQ(songs::download_frame(c.total, c.downloaded), c.frame)
            << c.total << " " << c.downloaded;
}

}  // namespace
}  // namespace lf::test
