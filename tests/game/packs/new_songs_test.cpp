// The new songs as a player meets them on the song list: an unlocked card whose pack is not
// installed carries a download button; the player downloads a song with it, watches its
// progress, plays it with the auto-player and finds its best score at the next start.
#include <gtest/gtest.h>

#include "core/playerprefs.h"
#include "platform/root/platform.h"
#include "songs/difficulty_screen.h"
#include "songs/dlc_index.h"
#include "songs/pack_download_button.h"
#include "songs/play/autoplay.h"
#include "songs/play/end_screen.h"
#include "songs/play/play_globals.h"
#include "songs/song_list.h"
#include "songs/song_state.h"
#include "tests/game/packs/pack_rig.h"
#include "ui/bar_buttons.h"
#include "ui/move_view.h"

namespace lf::test {
namespace {

// A player's steps on the song list, on top of the pack fixture. Taps and swipes go through the
// input path with frames stepped in between, and the lookups read the live world, so what they
// return describes the current frame and is fetched again after the game has moved on.
struct NewSongs : PackTest {
    // Starts like at_home() but with the download held to 4000 bytes a frame, so a pack takes many
    // frames and its progress can be watched. The setting goes into the list before the launch is
    // made from it. The log callback writes into this fixture, which outlives a launch held by a
    // test body.
    std::unique_ptr<HomeLaunch> launch(bool offscreen = false) {
        auto settings = online();
        settings.push_back("http_download_bytes_per_frame=4000");
        auto l = std::make_unique<HomeLaunch>(save, settings, offscreen);
        core::set_debug_output(l->game, [this](const std::string& s) { log.push_back(s); });
        EXPECT_TRUE(l->tap_play());
        EXPECT_TRUE(l->run_until_room("room_inicio"));
        settle(l->game);
        return l;
    }
    // Press and release each get a frame of their own, so the game meets them as two separate
    // states of the pointer.
    static void tap_screen(Game& g, double x, double y) {
        g.input().pointer_down(0, x, y);
        g.step();
        g.input().pointer_up(0, x, y);
        g.step();
    }
    static void tap(Game& g, const Instance& on) {
        // Cards and their buttons stand at room positions while the pointer takes screen
        // positions, and the two differ once the list has scrolled.
        const auto [x, y] = g.world().room_to_screen(on.x, on.y);
        tap_screen(g, x, y);
    }
    // The bottom bar's song-list tab, once the bars have come in.
    static void open_song_list(Game& g) {
        g.run_frames(150);
        auto tab = g.world().first<ui::obj_botonplay>();
        ASSERT_TRUE(tab);
        tap_screen(g, tab->x, tab->y);
        g.run_frames(30);
        ASSERT_EQ(g.world().room_name(), "room_menu");
    }
    // Swipes the list up until the card stands in the screen's middle, then lets it settle.
    static void swipe_to(Game& g, const songs::obj_boton1& card) {
        // The position is measured anew before each swipe, and twelve swipes bound the loop if the
        // card does not move. A card already above 520 ends it at once, so the helper scrolls one
        // way.
        for (int swipe = 0; swipe < 12; ++swipe) {
            const double on_screen = g.world().room_to_screen(card.x, card.y).second;
            if (on_screen < 520) break;
            // Aims the card at 420 but drags at most 300 at a time: a card at 900 gets a drag of
            // 300, one at 600 gets 180. At exactly 520 it still drags 100.
            const double reach = std::min(on_screen - 420, 300.0);
            g.input().pointer_down(0, 180, 600);
            g.step();
            // Ten moves, a frame apiece, so a reach of 300 arrives as steps of 30 and reads as a
            // drag instead of a jump.
            for (int i = 1; i <= 10; ++i) {
                g.input().pointer_move(0, 180, 600 - reach * i / 10);
                g.step();
            }
            g.run_frames(5);  // held still, so the release leaves no glide
            g.input().pointer_up(0, 180, 600 - reach);
            g.run_frames(40);
        }
    }
    // The first card with this song number, or null when the list has none. It is a plain pointer,
    // so it must not be kept across frames that may destroy the card.
    static songs::obj_boton1* card_of(Game& g, int song) {
        songs::obj_boton1* found = nullptr;
        g.world().with<songs::obj_boton1>([&](songs::obj_boton1& c) {
            if (c.cual == song && !found) found = &c;
        });
        return found;
    }
    // The download button that follows song N's card.
    static Ref<songs::obj_descargar_cancion> download_button(Game& g, int song) {
        // Both the number and the followed card have to match; a button with the right number that
        // follows another card does not count. An empty Ref means no button.
        for (auto& b : g.world().every<songs::obj_descargar_cancion>())
            if (b->cual == song && b->cualsigo.get() == card_of(g, song)) return b;
        return {};
    }
    // A failed ASSERT in here leaves this helper but not the calling test, which runs on with the
    // failure recorded. The size floor of 20000 bytes catches an image with next to nothing in it.
    void shot(Game& g, const std::string& name) {
        std::filesystem::create_directories(ARTEFACT_DIR);
        std::string error;
        const std::string file = std::string(ARTEFACT_DIR) + "/" + name;
        ASSERT_TRUE(g.platform().screenshot(file, error)) << error;
        EXPECT_GT(std::filesystem::file_size(file), 20000u) << name << ": a drawn screen";
    }
};

TEST_F(NewSongs, OnlyAnUnlockedCardWithoutItsPackOffersTheDownload) {
    played_once();
    {
        // Song 8 unlocked and installed, then the server raises its pack to version 2.
        auto first = launch();
        Game& g = first->game;
        songs::store_song_unlocked(g, 8);
        songs::scr_descargar_cancion(g, 8);
        ASSERT_TRUE(downloads_done(g));
        ASSERT_EQ(state_of(g, 8), songs::kInstalled);
    }
    // Added after the first launch has ended, with the same zip bytes under a higher number. The
    // next start's index refresh then finds version 2 beside the installed version 1 and marks
    // song 8 outdated.
    server->add_pack("musica8_dlc", 2, made_pack(8), Value{{"label", "Night Circuit"}});
    auto home = launch();
    Game& g = home->game;
    ASSERT_EQ(state_of(g, 8), songs::kOutdated);
    open_song_list(g);
    g.run_frames(20);
    struct Case {
        int song;
        const char* what;
        bool offered;
    };
    for (const Case& c : {Case{0, "a built-in song", false}, Case{7, "a locked pack", false},
                          Case{8, "an outdated pack plays its files", false},
                          Case{9, "a free pack not installed", true}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bool(download_button(g, c.song)), c.offered);
    }
    auto b = download_button(g, 9);
    ASSERT_TRUE(b);
    EXPECT_DOUBLE_EQ(b->image_xscale, 1) << "grown, since it has music to fetch";
    // Counted over the whole world, so a button on a song outside the cases fails too.
    EXPECT_EQ(g.world().count<songs::obj_descargar_cancion>(), 1);
}

TEST_F(NewSongs, ADownloadedSongIsPlayedAndItsBestScoreKept) {
    played_once();
    // Offscreen, because this test takes screenshots.
    auto home = launch(true);
    Game& g = home->game;
    open_song_list(g);
    for (int song : {7, 8, 9})
        ASSERT_NE(card_of(g, song), nullptr) << song;
    EXPECT_EQ(card_of(g, 9)->spr, "Copper Groove");
    swipe_to(g, *card_of(g, 9));
    ASSERT_EQ(g.world().room_name(), "room_menu");
    shot(g, "pack-new-cards.png");

    auto b = download_button(g, 9);
    ASSERT_TRUE(b);
    tap(g, *b);
    // The Ref must still hold after the tap: the button stays during the download and shows its
    // progress.
    ASSERT_TRUE(b);
    EXPECT_EQ(b->descargando, 1);
    bool kept = false;
    // The Ref turns false when the button is destroyed, which ends the loop early; 600 frames is
    // the limit.
    for (int i = 0; i < 600 && b; ++i) {
        // The first frame at 40 percent or more is inspected, once. With about a percent gained
        // per frame it should lie just past 40, so a value over 70 means the progress jumped.
        if (!kept && b->porcentaje >= 40) {
            EXPECT_LE(b->porcentaje, 70) << "a pack of ~100 frames, watched every frame";
            EXPECT_GT(b->image_index, 3);
            shot(g, "pack-download-progress.png");
            kept = true;
        }
        g.step();
    }
    EXPECT_TRUE(kept);
    EXPECT_FALSE(b) << "the button goes once the pack is installed";
    ASSERT_EQ(state_of(g, 9), songs::kInstalled);
    // Looked up again, since hundreds of frames have passed since the card was last fetched.
    auto* card = card_of(g, 9);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->instalado, 1);

    ASSERT_TRUE(card->botonplay);
    tap(g, *card->botonplay);
    g.run_frames(30);
    ASSERT_EQ(g.world().room_name(), "room_dificultad");
    auto play = g.world().first<songs::obj_jugar_popup>();
    ASSERT_TRUE(play);
    tap(g, *play);
    g.run_frames(songs::kStartFrames);
    ASSERT_EQ(g.world().room_name(), "room_cancion");
    songs::set_autoplay(g, true);
    // At most 3600 frames for the song to reach its end screen; the assertion below tells a finish
    // from a timeout.
    for (int i = 0; i < 60 * 60 && !g.world().exists<songs::obj_fin>(); ++i)
        g.step();
    ASSERT_TRUE(g.world().exists<songs::obj_fin>());
    const int score = songs::play_globals(g).puntaje;
    EXPECT_GT(score, 1000);
    EXPECT_EQ(songs::best_score(g, 9, 2), score);
    // The first game is gone before the next one opens the same save folder, so the score below
    // can come only from what was stored. The reference g and the card pointer are dead from here
    // on.
    home.reset();

    auto again = launch();
    Game& g2 = again->game;
    EXPECT_EQ(songs::best_score(g2, 9, 2), score) << "kept in the save area";
    EXPECT_EQ(state_of(g2, 9), songs::kInstalled);
    open_song_list(g2);
    g2.run_frames(10);
    ASSERT_NE(card_of(g2, 9), nullptr);
    EXPECT_EQ(card_of(g2, 9)->index_tilde, songs::progress_tick_frame(false, true, false));
    EXPECT_FALSE(download_button(g2, 9));
    // One zip over both starts: the second start finds the pack on disk and asks for nothing more.
    EXPECT_EQ(zips_asked(), std::vector<std::string>{"musica9_dlc_v1.zip"});
}

}  // namespace
}  // namespace lf::test
