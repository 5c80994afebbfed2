#include "platform/services/rewarded_ads.h"

#include <gtest/gtest.h>

#include "platform/services/reply_types.h"
#include "temp_dir.h"

namespace lf {
namespace {

class AdsTest : public ::testing::Test {
  protected:
    // The start and load times are fixed at 0.5 and 1 whatever the caller passes; the other
    // options are left as given. The times used in the tests depend on these two numbers.
    RewardedAds make(AdsOptions options = {}) {
        options.init_seconds = 0.5;
        options.load_seconds = 1;
        return RewardedAds(queue_, options, [this] { return online_; });
    }
    // The reply types delivered by the update at `now`.
    std::vector<std::string> at(RewardedAds& ads, double now) {
        // last_ holds the data of the newest reply only, and keeps its old content when an update
        // delivers nothing.
        ads.update(now);
        std::vector<std::string> types;
        for (auto& e : test::drain(queue_)) {
            EXPECT_EQ(e.kind, AsyncKind::Ads);
            types.push_back(e.data["type"]);
            last_ = e.data;
        }
        return types;
    }
    // Leaves the clock at 1.5 with a video loaded: initialising ends at 0.5, and the load started
    // then takes one second. A failed ASSERT here returns from this helper only, not from the test
    // that called it.
    void ready(RewardedAds& ads) {
        ads.initialise();
        ASSERT_EQ(at(ads, 0.5), std::vector<std::string>{reply::kAdsInitialized});
        ads.load();
        ASSERT_EQ(at(ads, 1.5), std::vector<std::string>{reply::kAdsLoaded});
    }
    using Types = std::vector<std::string>;
    AsyncQueue queue_;
    bool online_ = true;
    Value last_;
};

TEST_F(AdsTest, InitialiseThenLoadThenReady) {
    auto ads = make();
    ads.initialise();
    EXPECT_TRUE(at(ads, 0.4).empty());
    EXPECT_FALSE(ads.initialised());
    EXPECT_EQ(at(ads, 0.5), Types{reply::kAdsInitialized});
    EXPECT_TRUE(ads.initialised());
    ads.set_ad_unit("unit-1");
    ads.load();
    EXPECT_FALSE(ads.is_loaded()) << "loaded only once its reply arrives";
    EXPECT_EQ(at(ads, 1.5), Types{reply::kAdsLoaded});
    EXPECT_EQ(last_["ad_unit"], "unit-1");
    EXPECT_TRUE(ads.is_loaded());
    // The answer is expected 0.1 after the call, so a repeated call does not wait the 0.5 seconds
    // of the first one.
    ads.initialise();
    EXPECT_EQ(at(ads, 1.6), Types{reply::kAdsInitialized}) << "a repeated call is answered too";
}

TEST_F(AdsTest, FullyWatchedVideoGivesPaidThenFullyShownRewardDismissed) {
    AdsOptions options;
    options.video_seconds = 5;
    auto ads = make(options);
    ready(ads);
    ads.show();  // in the frame of the update at 1.5: the video runs 1.5 .. 6.5
    EXPECT_EQ(at(ads, 2), Types{reply::kAdsPaid});
    EXPECT_EQ(last_["ad_format"], "rewarded");
    ASSERT_TRUE(ads.video().has_value());
    // Showing uses the loaded video up, so another load is needed before the next show.
    EXPECT_FALSE(ads.is_loaded());
    EXPECT_TRUE(at(ads, 6.4).empty());
    // Elapsed time counts from the update before show(), not from the one that delivered the paid
    // reply: 6.4 - 1.5 = 4.9.
    EXPECT_NEAR(ads.video()->elapsed, 4.9, 1e-9);
    EXPECT_EQ(at(ads, 6.5),
              (Types{reply::kAdsFullyShown, reply::kAdsReward, reply::kAdsDismissed}));
    EXPECT_FALSE(ads.video().has_value());
}

TEST_F(AdsTest, ClosedEarlyGivesOnlyDismissed) {
    auto ads = make();
    ready(ads);
    ads.show();
    at(ads, 2);
    ads.close_video();
    EXPECT_EQ(at(ads, 3), Types{reply::kAdsDismissed});
    // A closed video must not finish later, so no reward or second dismissal turns up however far
    // the clock moves on.
    EXPECT_TRUE(at(ads, 100).empty());
}

TEST_F(AdsTest, LoadFailures) {
    struct Case {
        const char* what;
        bool initialise;
        bool online;
        bool fill;
        int fail_loads;
    };
    // Each row departs from a working setup in one respect, and all of them must end in the same
    // failure reply.
    const Case cases[] = {
        {"before initialising", false, true, true, 0},
        {"offline", true, false, true, 0},
        {"no fill", true, true, false, 0},
        {"first load scripted to fail", true, true, true, 1},
    };
    for (const auto& c : cases) {
        AdsOptions options;
        options.fill = c.fill;
        options.fail_loads = c.fail_loads;
        auto ads = make(options);
        online_ = c.online;
        if (c.initialise) {
            ads.initialise();
            at(ads, 0.5);
        }
        ads.load();
        EXPECT_EQ(at(ads, 1.5), Types{reply::kAdsLoadFailed}) << c.what;
        EXPECT_FALSE(ads.is_loaded()) << c.what;
        online_ = true;
    }
}

TEST_F(AdsTest, FailLoadsCountsLoadsThenFills) {
    AdsOptions options;
    options.fail_loads = 2;
    auto ads = make(options);
    ads.initialise();
    at(ads, 0.5);
    Types seen;
    for (int i = 0; i < 3; ++i) {
        ads.load();
        // The updates at 2, 3 and 4 leave each load at least its one second. With fail_loads at 2
        // the first two loads fail and the third fills.
        for (auto& t : at(ads, 2 + i))
            seen.push_back(t);
    }
    EXPECT_EQ(seen, (Types{reply::kAdsLoadFailed, reply::kAdsLoadFailed, reply::kAdsLoaded}));
}

TEST_F(AdsTest, ShowWithoutVideoOrScriptedToFailGivesShowFailed) {
    auto ads = make();
    // With nothing loaded, and without initialising, the failure is already delivered by an update
    // at 0.
    ads.show();
    EXPECT_EQ(at(ads, 0), Types{reply::kAdsShowFailed});
    AdsOptions failing;
    failing.show_fails = true;
    auto other = make(failing);
    ready(other);
    other.show();
    EXPECT_EQ(at(other, 2), Types{reply::kAdsShowFailed});
    EXPECT_TRUE(other.is_loaded()) << "a failed show keeps the video";
}

}  // namespace
}  // namespace lf
