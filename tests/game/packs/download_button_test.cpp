// The download button of a song card: a tap asks for the pack, the ring follows the progress
// frame by frame (the server's bytes paced over the virtual clock), a tap while it downloads
// only says so, offline it asks for a connection, with a stale song list it refreshes the list
// first, and it goes once the pack is installed.
#include <gtest/gtest.h>

#include "platform/root/platform.h"
#include "songs/pack_download_button.h"
#include "songs/song_state.h"
#include "tests/game/packs/pack_rig.h"
#include "ui/overlay.h"

namespace lf::test {
namespace {

// Adds to the pack fixture a slowed-down launch and the steps for using the button. A test
// launches with at_home_paced, gets a button at rest from grown_button and then taps it.
struct DownloadButton : PackTest {
    // At 4000 bytes a frame a pack takes many frames to arrive, so the steps of the ring can be
    // seen one by one. Settling at the end lets the work of entering the home room finish first.
    std::unique_ptr<HomeLaunch> at_home_paced() {
        auto launch = std::make_unique<HomeLaunch>(
            save, with(online(), "http_download_bytes_per_frame=4000"), false);
        core::set_debug_output(launch->game, [this](const std::string& l) { log.push_back(l); });
        EXPECT_TRUE(launch->tap_play());
        EXPECT_TRUE(launch->run_until_room("room_inicio"));
        settle(launch->game);
        return launch;
    }
    // Takes the list by value, so the caller's options stay unchanged.
    static std::vector<std::string> with(std::vector<std::string> v, std::string more) {
        v.push_back(std::move(more));
        return v;
    }
    // A tap on the button where the screen shows it.
    static void tap(Game& g, const Instance& b) {
        // The button's position is in room coordinates and the pointer's in screen coordinates,
        // which differ once the camera has moved. The press and the release get a step each, so
        // the game sees them in separate frames.
        const auto [x, y] = g.world().room_to_screen(b.x, b.y);
        g.input().pointer_down(0, x, y);
        g.step();
        g.input().pointer_up(0, x, y);
        g.step();
    }
    // Creates the button, gives it 40 frames to grow to full scale, then steps until the camera
    // has kept the same height for 10 frames in a row. Any movement sets the count back to 0, and
    // 600 steps is the most it waits.
    static Ref<songs::obj_descargar_cancion> grown_button(Game& g, int song) {
        EXPECT_TRUE(songs::scr_crea_descargar_cancion(g, song, 180, 420, -100));
        auto b = g.world().first<songs::obj_descargar_cancion>();
        g.run_frames(40);
        // The home room's view springs back after the start; taps land once it stands still.
        for (int i = 0, still = 0; i < 600 && still < 10; ++i) {
            const double before = g.world().views[0].camera_y;
            g.step();
            still = g.world().views[0].camera_y == before ? still + 1 : 0;
        }
        EXPECT_TRUE(b);
        // The check above does not stop the function, so an empty reference must not be followed
        // here.
        if (b) {
            EXPECT_DOUBLE_EQ(b->image_xscale, 1);
        }
        return b;
    }
    static std::string toast_text(Game& g) {
        // With no toast showing the pointer is null, which becomes an empty text.
        const Toast* t = g.platform().device().toasts().current();
        return t ? t->text : "";
    }
};

TEST_F(DownloadButton, FollowsTheProgressAndGoesOnceInstalled) {
    played_once();
    auto home = at_home_paced();
    Game& g = home->game;
    auto b = grown_button(g, 8);
    ASSERT_TRUE(b);
    tap(g, *b);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->descargando, 1);
    // Entry i of both lists belongs together: a ring frame and the percentage shown when that
    // frame first appeared. Steps that leave the ring unchanged add nothing.
    std::vector<int> frames, percents;
    bool tapped_again = false;
    // The reference turns empty when the button is destroyed, which ends the loop. About 100
    // frames are needed at this pace, so 400 leaves room and still stops a stuck download.
    for (int i = 0; i < 400 && b; ++i) {
        if (frames.empty() || frames.back() != static_cast<int>(b->image_index)) {
            frames.push_back(static_cast<int>(b->image_index));
            percents.push_back(b->porcentaje);
        }
        // Four recorded frames mean that the download is under way but far from done. The flag
        // keeps the second tap to one.
        if (frames.size() == 4 && !tapped_again) {
            tapped_again = true;
            // A press and release of its own: the home room's view may glide under a finger.
            b->left_pressed();
            b->left_released();
            g.step();
            EXPECT_EQ(toast_text(g), "You are already downloading this song, wait a moment");
        }
        g.step();
    }
    EXPECT_FALSE(b) << "the button goes once its pack is installed";
    EXPECT_EQ(state_of(g, 8), songs::kInstalled);
    ASSERT_GE(frames.size(), 20u) << "a 400 kB pack at 4 kB a frame";
    EXPECT_TRUE(tapped_again);
    EXPECT_EQ(frames.front(), 1) << "the tap shows frame 1 at once";
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_GE(frames[i], 1) << "a download never shows the idle frame";
        EXPECT_LE(frames[i], songs::kDownloadLastFrame);
        EXPECT_GT(percents[i], percents[i - 1]);
        // Early on the ring may step back: download_frame gives frame 3 at 1 percent but frame 1
        // at 2 percent. Only later values are required to rise.
        if (percents[i - 1] > 13) {
            EXPECT_GT(frames[i], frames[i - 1]) << percents[i];
        }
    }
    EXPECT_EQ(frames.back(), songs::kDownloadLastFrame);
    EXPECT_EQ(zips_asked(), std::vector<std::string>{"musica8_dlc_v1.zip"})
        << "the tap while downloading queued nothing";
}

TEST_F(DownloadButton, OfflineOrWithAStaleListATapDownloadsNothing) {
    played_once();
    auto home = at_home_paced();
    Game& g = home->game;
    auto b = grown_button(g, 7);
    ASSERT_TRUE(b);
    g.platform().device().set_network(false);
    tap(g, *b);
    EXPECT_TRUE(box_says(g, "Connect to the internet to download new songs"));
    // The box and the shade are cleared away so that the next tap is judged without them on the
    // screen.
    for (auto& box : g.world().every<ui::obj_scr_mensaje>())
        box->destroy();
    for (auto& shade : g.world().every<ui::obj_oscuro>())
        shade->destroy();
    g.run_frames(5);
    // With the connection back, the next tap can only be held up by the stale list.
    g.platform().device().set_network(true);

    ui::back_state(g).back->canciones_actualizadas = 0;
    // Requests made during the start would otherwise be counted with the refresh.
    server->clear_requests();
    tap(g, *b);
    EXPECT_EQ(b->descargando, 0) << "the press does not count";
    settle(g);
    EXPECT_EQ(server->requests_to("/dlc/cdz2/dlc.json").size(), 1u) << "the list is refreshed";
    // The refresh has finished, so the same tap now starts the download.
    tap(g, *b);
    EXPECT_EQ(b->descargando, 1);
    ASSERT_TRUE(downloads_done(g));
    EXPECT_EQ(state_of(g, 7), songs::kInstalled);
}

TEST_F(DownloadButton, AnUnknownSizeShowsNoFigureAndAButtonWithoutMusicGoes) {
    played_once();
    auto home = at_home_paced();
    Game& g = home->game;
    auto b = grown_button(g, 9);
    ASSERT_TRUE(b);
    auto back = ui::back_state(g).back;
    const Value d = songs::dlc_get_descriptor(g, "musica9_dlc");
    // The callback is called directly with a total of 100 and 40 received, which gives frame 9 and
    // 40 percent.
    songs::scr_callback_dlc_download_progress(*back, d, 100, 40);
    EXPECT_EQ(b->image_index, 9);
    EXPECT_EQ(b->porcentaje, 40);
    // A total of 0 allows no percentage, so the figure becomes -1 while the ring stays at 9.
    songs::scr_callback_dlc_download_progress(*back, d, 0, 50000);
    EXPECT_EQ(b->image_index, 9) << "an unknown amount keeps the ring where it was";
    EXPECT_EQ(b->porcentaje, -1);

    // Created without the helper, so no song is ever given to it.
    auto bare = g.world().create<songs::obj_descargar_cancion>(100, 100, 0);
    g.run_frames(16);
    EXPECT_FALSE(bare) << "with no music to fetch it removes itself";
}

}  // namespace
}  // namespace lf::test
