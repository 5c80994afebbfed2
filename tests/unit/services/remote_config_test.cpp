/*
 * Checks how configuration values are fetched, layered over defaults, kept between runs and
 * reported through the async queue. A request made on the config produces nothing visible until
 * update() is given a time, after which the replies are drained from the queue and compared. The
 * fixture owns the queue, the save folder, the online flag and the provider call count, and each
 * config built by one test shares them. Time is passed in as plain numbers, so intervals and
 * timeouts are tested at their exact limits without waiting.
 */
#include "platform/services/remote_config.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/services/reply_types.h"
#include "temp_dir.h"

namespace lf {
namespace {

using test::drain;

class RemoteConfigTest : public ::testing::Test {
  protected:
    // The save folder and the zero reply delay replace whatever the caller passed, so a finished
    // request is answered by the next update. The online check reads online_ through the fixture
    // at the time it is called, so a test can change the flag after the config is built.
    RemoteConfig make(RemoteConfigOptions options = {}) {
        options.save_dir = dir_.path();
        options.reply_seconds = 0;
        return RemoteConfig(queue_, options, [this] { return online_; }, {});
    }
    // Fetch replies delivered by the update at `now`, as success flags.
    std::vector<bool> fetch_replies(RemoteConfig& config, double now) {
        // Draining empties the whole queue, so replies of other types, such as those for defaults,
        // are checked for their kind and then discarded. A test that needs them must drain the
        // queue itself.
        config.update(now);
        std::vector<bool> out;
        for (auto& e : drain(queue_)) {
            EXPECT_EQ(e.kind, AsyncKind::Service);
            if (e.data["type"] == reply::kConfigFetch) out.push_back(e.data["success"]);
        }
        return out;
    }
    ConfigProvider counting_provider(Value doc) {
        // The provider answers before it returns, from its own copy of the document. The counter
        // belongs to the fixture, so it goes on counting when a test swaps one provider for
        // another.
        return [this, doc](ConfigDone done) {
            ++provider_calls_;
            done(doc);
        };
    }
    test::TempDir dir_;
    AsyncQueue queue_;
    bool online_ = true;
    int provider_calls_ = 0;
};

TEST_F(RemoteConfigTest, DefaultsReplyAndReads) {
    auto config = make();
    config.set_defaults(R"({"canciones_costo": 3, "grupo_valores": "{}", "ordenamiento": "0-1"})");
    // An array is refused with a failure reply and leaves the defaults from the call before
    // untouched, as the reads below show.
    config.set_defaults("[1, 2]");
    config.update(0);
    auto events = drain(queue_);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data["type"], reply::kConfigDefaults);
    EXPECT_EQ(events[0].data["success"], true);
    EXPECT_EQ(events[1].data["success"], false) << "not an object";
    EXPECT_EQ(config.number_value("canciones_costo"), 3);
    EXPECT_EQ(config.text_value("canciones_costo"), "3");
    EXPECT_EQ(config.text_value("grupo_valores"), "{}");
    EXPECT_EQ(config.text_value("missing"), "");
    EXPECT_EQ(config.number_value("missing"), 0);
    EXPECT_EQ(config.keys_json(), R"(["canciones_costo","grupo_valores","ordenamiento"])");
}

TEST_F(RemoteConfigTest, FetchActivatesOverDefaults) {
    auto config = make();
    config.set_defaults(R"({"ux_vidas": 30, "reward": "unit-a"})");
    config.set_provider(counting_provider(Value{{"ux_vidas", 29.6}, {"tiempo", "21600"}}));
    config.fetch_and_activate();
    EXPECT_EQ(fetch_replies(config, 0), std::vector<bool>{true});
    EXPECT_DOUBLE_EQ(config.number_value("ux_vidas"), 29.6);
    EXPECT_EQ(config.number_value("tiempo"), 21600) << "numeric text reads as a number";
    EXPECT_EQ(config.text_value("reward"), "unit-a") << "default where nothing was fetched";
    // Fetched keys come first in their own order, then the defaults not yet listed. ux_vidas is in
    // both sources and appears once.
    EXPECT_EQ(config.keys_json(), R"(["ux_vidas","tiempo","reward"])");
}

TEST_F(RemoteConfigTest, NothingIsFetchedInsideTheMinimumInterval) {
    auto config = make();
    config.set_minimum_fetch_interval(60);
    config.set_provider(counting_provider(Value{{"k", 1}}));
    // The clock is moved to 10 before the fetch, so with an interval of 60 the next real fetch is
    // allowed from 70. At 69.9 the call still succeeds, but from the values already held: the
    // provider count stays 1 and k stays 1. The limit itself is included, so at 70 the provider is
    // asked again.
    config.update(10);
    config.fetch_and_activate();
    EXPECT_EQ(fetch_replies(config, 10), std::vector<bool>{true});
    config.set_provider(counting_provider(Value{{"k", 2}}));
    config.update(69.9);
    config.fetch_and_activate();
    EXPECT_EQ(fetch_replies(config, 69.9), std::vector<bool>{true});
    EXPECT_EQ(provider_calls_, 1);
    EXPECT_EQ(config.number_value("k"), 1);
    config.update(70);
    config.fetch_and_activate();
    EXPECT_EQ(fetch_replies(config, 70), std::vector<bool>{true});
    EXPECT_EQ(provider_calls_, 2);
    EXPECT_EQ(config.number_value("k"), 2);
}

TEST_F(RemoteConfigTest, ZeroIntervalFetchesEveryTime) {
    auto config = make();
    config.set_minimum_fetch_interval(0);
    config.set_provider(counting_provider(Value{{"k", 1}}));
    for (int i = 0; i < 3; ++i) {
        config.fetch_and_activate();
        fetch_replies(config, i);
    }
    EXPECT_EQ(provider_calls_, 3);
}

TEST_F(RemoteConfigTest, FailuresKeepEarlierValues) {
    auto config = make();
    config.set_minimum_fetch_interval(0);
    config.set_provider(counting_provider(Value{{"k", 7}}));
    config.fetch_and_activate();
    fetch_replies(config, 0);

    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Nothing undoes an arrange step, so each case runs on top of the ones before it and their
    // order matters. The value 7 from the successful fetch has to survive all of them.
    const Case cases[] = {
        {"provider fails",
         [&] { config.set_provider([](ConfigDone done) { done(std::nullopt); }); }},
        {"provider gives a non-object",
         [&] { config.set_provider([](ConfigDone d) { d(Value(3)); }); }},
        {"offline", [&] { online_ = false; }},
        {"scripted outage", [&] { config.set_fail(true); }},
    };
    for (const auto& c : cases) {
        c.arrange();
        config.fetch_and_activate();
        EXPECT_EQ(fetch_replies(config, 1), std::vector<bool>{false}) << c.what;
        EXPECT_EQ(config.number_value("k"), 7) << c.what;
    }
}

TEST_F(RemoteConfigTest, ProviderThatNeverAnswersTimesOut) {
    RemoteConfigOptions options;
    options.timeout_seconds = 5;
    auto config = make(options);
    ConfigDone kept;
    // The callback is stored instead of called, which keeps the request in flight. Both calls are
    // made before the first update, so the 5 second limit falls at 5: nothing arrives at 4.9, and
    // then each call gets its own failure.
    config.set_provider([&](ConfigDone done) { kept = std::move(done); });
    config.fetch_and_activate();
    config.fetch_and_activate();  // while in flight: answered by the same outcome
    EXPECT_TRUE(fetch_replies(config, 4.9).empty());
    EXPECT_EQ(fetch_replies(config, 5), (std::vector<bool>{false, false}));
    kept(Value{{"late", 1}});  // a late answer activates nothing
    EXPECT_TRUE(fetch_replies(config, 6).empty());
    EXPECT_EQ(config.text_value("late"), "");
}

TEST_F(RemoteConfigTest, ActivatedValuesOutliveTheRunAndResetForgetsThem) {
    {
        // This config is gone before the next is built, so the value 5 reaches the next run only
        // through the save folder. The later fetch fails on purpose, which shows that the kept
        // value also wins over the default of 3.
        auto config = make();
        config.set_provider(counting_provider(Value{{"canciones_costo", 5}}));
        config.fetch_and_activate();
        fetch_replies(config, 0);
    }
    auto next_run = make();
    next_run.set_defaults(R"({"canciones_costo": 3})");
    next_run.set_provider([](ConfigDone done) { done(std::nullopt); });
    next_run.fetch_and_activate();
    EXPECT_EQ(fetch_replies(next_run, 0), std::vector<bool>{false});
    EXPECT_EQ(next_run.number_value("canciones_costo"), 5);
    // Reset clears the defaults along with the activated values, so the number reads 0 and not 3.
    next_run.reset();
    EXPECT_EQ(next_run.number_value("canciones_costo"), 0);
    EXPECT_EQ(next_run.keys_json(), "[]");
    EXPECT_EQ(make().number_value("canciones_costo"), 0) << "reset also forgets the kept values";
}

TEST_F(RemoteConfigTest, FileServesWhenNoProviderIsSet) {
    auto file = dir_.path() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // config reads it.
    std::ofstream(file) << R"({"ordenamiento": "6-5-4"})";
    RemoteConfigOptions options;
    options.file = file;
    auto config = make(options);
    config.fetch_and_activate();
    EXPECT_EQ(fetch_replies(config, 0), std::vector<bool>{true});
    EXPECT_EQ(config.text_value("ordenamiento"), "6-5-4");

    // A file that is not there ends in a failure reply, so the caller is not left waiting.
    RemoteConfigOptions missing;
    missing.file = dir_.path() / "absent.json";
    auto without = make(missing);
    without.fetch_and_activate();
    EXPECT_EQ(fetch_replies(without, 0), std::vector<bool>{false});
}

}  // namespace
}  // namespace lf
