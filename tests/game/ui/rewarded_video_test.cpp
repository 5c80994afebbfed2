// Rewarded videos on the ads stand-in: the waterfall of units, one asker and one reward per
// video, the dismissal message, counting, and the two bounded waits.
#include <gtest/gtest.h>

#include "core/ads_manager.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "core/remote_config.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "tests/support/phone/phone.h"
#include "ui/button.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/ui_setup.h"

namespace lf::test {
namespace {

// Stands in for a button that offers a video; it counts its rewards, so a test can tell who was
// paid and how often.
class obj_test_asker : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_test_asker)
    void on_video_reward() override { ++rewards; }
    int rewards = 0;
};

struct RewardedVideo : ::testing::Test {
    RewardedVideo() {
        RoomDef room;
        room.name = "room_a";
        game.rooms().add(room);
        ui::register_ui(game);
        game.start("room_a");
        // Collects each debug line in log, where warnings() looks for them.
        core::set_debug_output(game, [this](const std::string& l) { log.push_back(l); });
    }

    RewardedAds& ads() { return game.platform().services().ads(); }
    // Takes a whole AdsOptions, so a field the caller leaves out goes in with its default: a later
    // call without show_fails does not carry the earlier true along.
    void options(AdsOptions o) { ads().set_options(o); }
    // The manager, started and ready (the first video already asked for).
    core::obj_ads_manager& ready_manager() {
        auto m = game.world().create<core::obj_ads_manager>(0, 0);
        // Stops as soon as the manager is ready and gives up after 200 frames, so a service that
        // never reports fails the check below instead of hanging the test.
        for (int i = 0; i < 200 && !m->ads_inited; ++i)
            game.step();
        EXPECT_TRUE(m->ads_inited);
        return *m;
    }
    Ref<obj_test_asker> asker() { return game.world().create<obj_test_asker>(0, 0); }
    // Counts 60 frames to the second and drops a fraction of a frame: 0.5 becomes 30 frames.
    void seconds(double s) { game.run_frames(static_cast<int64_t>(s * 60)); }
    bool loader_open() { return game.world().exists<ui::obj_cargando>(); }
    int warnings(const std::string& text) {
        int n = 0;
        for (const auto& l : log)
            n += l.starts_with("WARNING: " + text) ? 1 : 0;
        return n;
    }

    Phone phone{"ads"};
    Game& game = phone.game();
    std::vector<std::string> log;
};

TEST_F(RewardedVideo, EveryUnitOfTheWaterfallIsTriedOnceAndTheLastStays) {
    // The empty entry between the two commas does not count as a unit: three loads are expected,
    // and u3 sits at index 2, not 3.
    core::saveConfigValue(game, "ad_reward_cascada", "u1,,u2,u3");
    // Set before the manager exists, because it asks for its first video while it starts.
    options({.load_seconds = 0.5, .fill = false});
    auto& m = ready_manager();
    // Long enough for three loads of 0.5 s, each failing and handing over to the next unit, and
    // for a fourth to show if the waterfall started again.
    seconds(3);
    EXPECT_EQ(ads().loads_requested(), 3);
    EXPECT_EQ(ads().ad_unit(), "u3");
    EXPECT_EQ(m.reward_id_cascada_actual, 2);
    auto a = asker();
    core::am_show_rewarded(*a);
    EXPECT_TRUE(loader_open());
    EXPECT_EQ(game.world().first<ui::obj_cargando>()->texto, "loading video");
    seconds(1);
    EXPECT_EQ(ads().loads_requested(), 4) << "the request loads again from the last unit";
    EXPECT_EQ(ads().ad_unit(), "u3");
    EXPECT_FALSE(loader_open());
    EXPECT_EQ(a->este_boton, 0);
}

TEST_F(RewardedVideo, WithoutAWaterfallAFailedLoadWaitsForTheNextRequest) {
    // With the waterfall empty, the unit comes from the "reward" setting.
    core::saveConfigValue(game, "ad_reward_cascada", "");
    core::saveConfigValue(game, "reward", "solo");
    options({.load_seconds = 0.5, .fill = false});
    ready_manager();
    seconds(3);
    // Still one load after 3 s, though it failed after 0.5 s: nothing retries until a player asks.
    EXPECT_EQ(ads().loads_requested(), 1);
    core::am_show_rewarded(*asker());
    EXPECT_EQ(ads().loads_requested(), 2);
    EXPECT_EQ(ads().ad_unit(), "solo");
}

TEST_F(RewardedVideo, TheRewardReachesOnlyTheLastAskerOnce) {
    options({.load_seconds = 0.5, .video_seconds = 1});
    ready_manager();
    auto first = asker(), second = asker();
    core::am_show_rewarded(*first);  // nothing loaded yet: waits behind the overlay
    // The second request takes the mark over, so the first asker's este_boton is 0 before any
    // video has run.
    core::am_show_rewarded(*second);
    EXPECT_EQ(first->este_boton, 0);
    // Covers the load of 0.5 s and the video of 1 s, with time left for the dismissal.
    seconds(3);
    EXPECT_FALSE(loader_open());
    EXPECT_EQ(second->rewards, 1);
    EXPECT_EQ(first->rewards, 0);
    EXPECT_EQ(second->este_boton, 0);
    EXPECT_FALSE(game.world().exists<ui::obj_scr_mensaje>())
        << "the dismissal after the reward finds no mark";
    EXPECT_EQ(core::globals(game).cantidad_videos, 1);
}

TEST_F(RewardedVideo, ClosingTheVideoEarlyAsksToWatchItToTheEnd) {
    options({.load_seconds = 0.5, .video_seconds = 5});
    ready_manager();
    // The 0.5 s load is over by then, so the request below plays the video at once instead of
    // waiting behind the overlay.
    seconds(1);
    auto a = asker();
    core::am_show_rewarded(*a);
    ASSERT_TRUE(ads().video());
    seconds(1);
    // About 1 s into a video of 5 s, so before the reward is due.
    ads().close_video();
    game.run_frames(2);
    EXPECT_EQ(a->rewards, 0);
    EXPECT_EQ(a->este_boton, 0);
    auto box = game.world().first<ui::obj_scr_mensaje>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->txt, "Finish the video to receive the reward");
}

TEST_F(RewardedVideo, AFailedShowClearsTheMarkSoTheNextVideoPaysItsOwnAsker) {
    options({.load_seconds = 0.5, .video_seconds = 1, .show_fails = true});
    ready_manager();
    seconds(1);
    auto unlucky = asker();
    core::am_show_rewarded(*unlucky);
    game.run_frames(2);
    EXPECT_EQ(unlucky->este_boton, 0);
    // Shows work again from here; the second that follows leaves time for a new video to load.
    options({.load_seconds = 0.5, .video_seconds = 1});
    seconds(1);
    auto next = asker();
    core::am_show_rewarded(*next);
    seconds(2);
    EXPECT_EQ(next->rewards, 1);
    // Had the failed show left its mark, this asker could have been paid for the other's video.
    EXPECT_EQ(unlucky->rewards, 0);
}

TEST_F(RewardedVideo, EveryFifthVideoIsReportedAndAFailedShowStillCounts) {
    options({.load_seconds = 0.1, .video_seconds = 0.1, .show_fails = true});
    ready_manager();
    auto a = asker();
    // Ten requests half a second apart, each with time for the 0.1 s load before it, give two
    // reports, at 5 and at 10.
    for (int i = 0; i < 10; ++i) {
        seconds(0.5);
        core::am_show_rewarded(*a);
    }
    std::vector<std::string> reported;
    for (const auto& e : game.platform().services().analytics().events())
        if (e.name == "videos_mostrados") reported.push_back(e.params_json);
    ASSERT_EQ(reported.size(), 2u);
    // The count is sent as a quoted string; searching with the quotes keeps a number such as 15
    // from passing as 5.
    EXPECT_NE(reported[0].find("\"5\""), std::string::npos);
    EXPECT_NE(reported[1].find("\"10\""), std::string::npos);
}

TEST_F(RewardedVideo, StartUpGoesOnAfterTenSecondsWithoutTheReadyReport) {
    // The service needs 30 s to start, so no ready report can arrive within the 10.1 s played
    // here.
    options({.init_seconds = 30});
    auto m = game.world().create<core::obj_ads_manager>(0, 0);
    // The two waits stand on either side of the limit: still loading at 9.9 s, going on at 10.1 s.
    seconds(9.9);
    EXPECT_TRUE(core::globals(game).loading);
    seconds(0.2);
    EXPECT_FALSE(core::globals(game).loading);
    EXPECT_FALSE(m->ads_inited);
    EXPECT_EQ(warnings("Ads: no ready report"), 1);
    core::am_show_rewarded(*asker());
    EXPECT_FALSE(loader_open()) << "a service that is not ready shows nothing";
}

TEST_F(RewardedVideo, APlayerWaitingForAVideoIsLetGoAfterTenSeconds) {
    options({.load_seconds = 0.5});
    ready_manager();
    seconds(1);
    ads().show();  // someone else's video empties the slot
    // The next load takes 30 s, far beyond the wait, so the overlay can only close because the
    // wait ran out.
    options({.load_seconds = 30});
    auto a = asker();
    core::am_show_rewarded(*a);
    ASSERT_TRUE(loader_open());
    seconds(10.1);
    EXPECT_FALSE(loader_open());
    EXPECT_EQ(a->este_boton, 0);
    EXPECT_EQ(warnings("Ads: the video did not load"), 1);
}

TEST_F(RewardedVideo, OfflineARequestDoesNothing) {
    ready_manager();
    seconds(2);
    // The network goes only after the manager is up, so the request is refused for being offline
    // and not for a service that never started.
    game.platform().device().set_network(false);
    auto a = asker();
    core::am_show_rewarded(*a);
    EXPECT_FALSE(ads().video());
    EXPECT_EQ(a->este_boton, 0);
}

}  // namespace
}  // namespace lf::test
