#include "platform/services/services.h"

#include <gtest/gtest.h>

#include "platform/services/reply_types.h"
#include "temp_dir.h"

namespace lf {
namespace {

// Every call a stand-in offers is answered within a bounded time, with the settings of a
// headless run (games service on so that its calls are reached too).
TEST(Services, EveryAsyncCallIsAnsweredFromSettings) {
    test::TempDir dir;
    AsyncQueue queue;
    Settings settings;
    settings.set("games_service_enabled", true);
    Services services(settings, {queue, dir.path(), {}, {}});
    auto& s = services;
    struct Call {
        AsyncKind kind;
        const char* type;
        std::function<void()> call;
    };
    // Each row pairs a call with the reply that must follow, and all rows run in order on the same
    // services. Show is expected to fail because no row loads an ad.
    const Call calls[] = {
        {AsyncKind::Service, reply::kConfigDefaults, [&] { s.remote_config().set_defaults("{}"); }},
        {AsyncKind::Service, reply::kConfigFetch, [&] { s.remote_config().fetch_and_activate(); }},
        {AsyncKind::Service, reply::kPushToken, [&] { s.push().request_token(); }},
        {AsyncKind::Push, reply::kPushRemote,
         [&] {
             s.push().inject(Value{{"ntf_type", "x"}});
         }},
        {AsyncKind::Push, reply::kPushLocal,
         [&] { s.notifications().schedule("n", 1, "t", "x", "d"); }},
        {AsyncKind::Ads, reply::kAdsInitialized, [&] { s.ads().initialise(); }},
        {AsyncKind::Ads, reply::kAdsShowFailed, [&] { s.ads().show(); }},
        {AsyncKind::Social, reply::kGamesAuthenticated, [&] { s.games().is_authenticated(); }},
        {AsyncKind::Social, reply::kGamesSignIn, [&] { s.games().sign_in(); }},
        {AsyncKind::Review, reply::kReview, [&] { s.review().request(); }},
    };
    double now = 0;
    for (const auto& c : calls) {
        c.call();
        bool answered = false;
        // The limit is 60 * 30 = 1800 steps of 1/60, or 30 simulated seconds, with no real
        // waiting. The clock is not reset between rows, so time only moves forward.
        for (int frame = 0; frame < 60 * 30 && !answered; ++frame) {
            services.update(now += 1.0 / 60);
            for (auto& e : queue.take()) {
                // Other replies may arrive in the same batch, so a match is remembered and a later
                // event cannot clear it.
                answered = answered || (e.kind == c.kind && e.data["type"] == c.type);
            }
        }
        EXPECT_TRUE(answered) << c.type;
    }
}

TEST(Services, SettingsScriptTheStandIns) {
    test::TempDir dir;
    AsyncQueue queue;
    Settings settings;
    settings.set("review_answer", "failure");
    settings.set("remote_config_fail", true);
    // With no service delay the single update at 0 has to deliver the fetch reply as well as the
    // review reply. Both are scripted to fail, so the checks below do not depend on their order.
    settings.set("service_reply_seconds", 0);
    Services services(settings, {queue, dir.path(), {}, {}});
    services.review().request();
    services.remote_config().fetch_and_activate();
    EXPECT_FALSE(services.games().available()) << "off unless enabled";
    services.update(0);
    auto events = test::drain(queue);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].data["success"], false);
    EXPECT_EQ(events[1].data["success"], false);
}

TEST(Services, TwoGamesInOneProcessAreIndependent) {
    test::TempDir a, b;
    AsyncQueue qa, qb;
    Settings settings;
    Services first(settings, {qa, a.path() / "a", {}, {}});
    Services second(settings, {qb, b.path() / "b", {}, {}});
    EXPECT_NE(first.push().token(), second.push().token());
    // Both groups are updated and both queues emptied first, so events from starting up are not
    // counted. After that, one request to the first group must give one event in its queue and
    // none in the other.
    first.update(1);
    second.update(1);
    qa.take();
    qb.take();
    first.review().request();
    first.update(2);
    second.update(2);
    EXPECT_EQ(qa.size(), 1u);
    EXPECT_TRUE(qb.empty());
}

}  // namespace
}  // namespace lf
