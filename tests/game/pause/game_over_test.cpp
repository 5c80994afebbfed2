// Game over on the virtual clock: the panel and its buttons, and the revive offer with its
// rewarded video.
#include <gtest/gtest.h>

#include "core/ads_manager.h"
#include "pause_helpers.h"
#include "songs/play/countdown.h"
#include "songs/play/game_over.h"
#include "songs/play/note.h"
#include "songs/play/pause.h"
#include "songs/play/pause_menu.h"
#include "songs/play/play_display.h"
#include "songs/play/revive_offer.h"
#include "ui/overlay.h"

namespace lf::test {

namespace {

using songs::obj_gameover;
using songs::obj_video_continue;

const std::vector<TestNote> kChart = {{1, 4.0}, {2, 5.0}, {3, 6.0}, {4, 40.0}};

PlaySetup setup(const std::string& chart, std::vector<std::string> overrides = {}) {
    PlaySetup s = with_chart(chart);
    s.overrides = std::move(overrides);
    return s;
}

bool exists_exit_buttons(PlayRig& rig) {
    auto& w = rig.game().world();
    return w.exists<songs::obj_boton_home_pausa>() && w.exists<songs::obj_boton_restart_pausa>();
}

songs::obj_barra_vidas& lives(PlayRig& rig) {
    return *songs::lives_bar(rig.game(), false);
}

// The lives run out once a note is on screen.
void lose(PlayRig& rig) {
    while (!first<songs::obj_nota>(rig).exists())
        rig.frames(1);
    lives(rig).image_index = 0;
    songs::scr_game_over(rig.game());
}

// The ads service up, with a video loaded, before the song is lost.
void ready_video(PlayRig& rig) {
    auto manager = rig.game().world().create<core::obj_ads_manager>(0, 0);
    ASSERT_GE(frames_until(
                  rig, [&] { return manager->hay_video; }, 600),
              0);
}

// Game over with the offer, then a click on it.
Ref<obj_video_continue> lose_and_watch(PlayRig& rig) {
    ready_video(rig);
    lose(rig);
    auto offer = first<obj_video_continue>(rig);
    if (offer) tap(rig, *offer);
    return offer;
}

bool video_showing(PlayRig& rig) {
    return rig.game().platform().services().ads().video().has_value();
}

}  // namespace

TEST(GameOver, WithoutAnOfferThePanelGetsItsButtonsAfterOneOrThreeSeconds) {
    struct Case {
        const char* name;
        bool network;
        int delay;
    };
    for (Case c : {Case{"offline", false, 60}, Case{"no_video", true, 180}}) {
        PlayRig rig(c.name, with_chart("panel.ini"), kChart);
        auto& button = add_pause_button(rig);
        rig.game().platform().device().set_network(c.network);
        lose(rig);
        auto panel = first<obj_gameover>(rig);
        ASSERT_TRUE(panel.exists()) << c.name;
        EXPECT_TRUE(panel->visible) << c.name;
        EXPECT_TRUE(songs::play_paused(rig.game())) << c.name;
        EXPECT_TRUE(rig.game().world().exists<ui::obj_oscuro>()) << c.name;
        EXPECT_EQ(analytics_count(rig, "game_over"), c.network ? 1 : 0) << c.name;
        tap(rig, button);  // no pause menu over the panel
        EXPECT_FALSE(rig.game().world().exists<songs::obj_menu_pausa>()) << c.name;
        rig.frames(c.delay - 3);
        EXPECT_FALSE(exists_exit_buttons(rig)) << c.name;
        rig.frames(1);
        EXPECT_TRUE(exists_exit_buttons(rig)) << c.name;
        EXPECT_EQ(first<songs::obj_boton_home_pausa>(rig)->image_index, 1) << c.name;
        rig.frames(600);
        EXPECT_TRUE(songs::play_paused(rig.game())) << c.name;  // no countdown resumes it
    }
}

TEST(GameOver, TwoCallsInOneFrameMakeOnePanel) {
    PlayRig rig("twice", with_chart("twice.ini"), kChart);
    lose(rig);
    songs::scr_game_over(rig.game());
    EXPECT_EQ(rig.game().world().count<obj_gameover>(), 1);
    EXPECT_EQ(rig.game().world().count<ui::obj_oscuro>(), 1);
}

TEST(GameOver, RestartFromThePanelSendsThePostGameOverEvent) {
    PlayRig rig("panel_restart", with_chart("panel_restart.ini"), kChart);
    lose(rig);
    ASSERT_GE(frames_until(
                  rig, [&] { return exists_exit_buttons(rig); }, 200),
              0);
    const InstanceId lost_driver = rig.driver()->id();
    tap(rig, *first<songs::obj_boton_restart_pausa>(rig));
    rig.frames(songs::kRestartDelayFrames);
    EXPECT_NE(rig.driver()->id(), lost_driver);
    EXPECT_EQ(analytics_count(rig, "reiniciar_partida_post_game_over"), 1);
    EXPECT_EQ(analytics_count(rig, "reiniciar_partida_normal"), 0);
}

TEST(GameOver, AReadyVideoIsOfferedFirstAndItsRewardRevives) {
    PlayRig rig("revive", setup("revive.ini", {"ads_video_seconds=6"}), kChart);
    auto& button = add_pause_button(rig);
    ready_video(rig);
    lose(rig);
    auto panel = first<obj_gameover>(rig);
    auto offer = first<obj_video_continue>(rig);
    ASSERT_TRUE(offer.exists());
    EXPECT_FALSE(panel->visible);
    EXPECT_EQ(offer->cuanto, songs::kOfferSeconds);
    tap(rig, button);  // pausing does nothing under the offer
    EXPECT_FALSE(rig.game().world().exists<songs::obj_menu_pausa>());
    auto note = first<songs::obj_nota>(rig);
    const double note_y = note->y;

    tap(rig, *offer);
    EXPECT_TRUE(video_showing(rig));
    EXPECT_EQ(offer->este_boton, 1);
    EXPECT_EQ(analytics_count(rig, "video_continue"), 1);
    // The video is longer than the offer's count, which waits for it.
    const int to_revive = frames_until(
        rig, [&] { return first<songs::obj_conteo>(rig).exists(); }, 600);
    EXPECT_EQ(to_revive, 6 * 60);
    EXPECT_EQ(offer->cuanto, songs::kOfferSeconds);
    EXPECT_DOUBLE_EQ(lives(rig).image_index, lives(rig).last_frame());

    // The countdown came with the reward, before this frame's alarms ran.
    const int to_play = frames_until(
        rig, [&] { return !songs::play_paused(rig.game()); }, 400);
    EXPECT_EQ(to_play, 3 * 60 - 1);
    EXPECT_FALSE(rig.game().world().exists<obj_gameover>());
    EXPECT_FALSE(rig.game().world().exists<obj_video_continue>());
    EXPECT_FALSE(rig.game().world().exists<ui::obj_oscuro>());
    // The song goes on from where it stopped: one step past the frozen note.
    EXPECT_NEAR(note->y, note_y + note->velocidad_y, 1e-9);
}

TEST(GameOver, ADismissedVideoRevivesNothingAndThePanelComesWhenTheCountEnds) {
    PlayRig rig("dismissed", setup("dismissed.ini", {"ads_video_seconds=10"}), kChart);
    auto offer = lose_and_watch(rig);
    ASSERT_TRUE(offer.exists());
    rig.frames(90);
    ASSERT_TRUE(offer.exists());
    EXPECT_EQ(offer->cuanto, songs::kOfferSeconds);
    rig.game().platform().services().ads().close_video();
    rig.frames(1);
    EXPECT_EQ(offer->este_boton, 0);
    // The count ran only in the two frames of the tap and the frame of the close.
    const int to_zero = frames_until(
        rig, [&] { return offer->cuanto == 0; }, 400);
    EXPECT_EQ(to_zero, 4 * 60 - 3);
    EXPECT_TRUE(first<obj_gameover>(rig)->visible);
    rig.frames(16);
    EXPECT_TRUE(exists_exit_buttons(rig));
    EXPECT_FALSE(rig.game().world().exists<obj_video_continue>());
    EXPECT_TRUE(songs::play_paused(rig.game()));
    EXPECT_DOUBLE_EQ(lives(rig).image_index, 0);
}

// A phone that does not hold the game under the video: the offer gives up, and the reward
// comes while it is closing.
TEST(GameOver, ARewardAfterTheOfferGaveUpRevivesNothing) {
    PlayRig rig("late", setup("late.ini", {"ads_video_seconds=0.1"}), kChart);
    auto offer = lose_and_watch(rig);
    ASSERT_TRUE(offer.exists());
    offer->cuanto = 1;
    offer->alarm[0] = 1;
    rig.frames(1);
    ASSERT_EQ(offer->cuanto, 0);
    EXPECT_TRUE(video_showing(rig));
    ASSERT_GE(frames_until(
                  rig, [&] { return !video_showing(rig); }, 200),
              0);
    EXPECT_TRUE(offer.exists());  // the reward came while the offer was closing
    rig.frames(400);
    EXPECT_TRUE(songs::play_paused(rig.game()));
    EXPECT_FALSE(rig.game().world().exists<songs::obj_conteo>());
    EXPECT_DOUBLE_EQ(lives(rig).image_index, 0);
    EXPECT_TRUE(first<obj_gameover>(rig)->visible);
}

}  // namespace lf::test
