// A new player's server account made in the background at room starts against the fake
// server: the request as sent, what the record keeps, the one suffixed retry after a working
// request, giving up when a token is already held, and nothing sent offline.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/game_controller.h"
#include "core/playerprefs.h"
#include "core/record_member.h"
#include "online_game.h"
#include "social/account_creation.h"
#include "social/czoapi_score.h"
#include "tests/support/fake_server/md5.h"

namespace lf::test {
namespace {

Value record(Game& game, const char* key) {
    return core::member_of(core::globals(game).userData, key);
}

// True as long as an account is still to be made: the tests see it stay set after a failed
// creation and clear once the account exists or the creation is given up.
bool creating(Game& game) {
    return core::globals(game).updateServer.crear_user_custom;
}

std::string name_sent(const LoggedRequest& r) {
    return r.params.value("username", "");
}

FakeServerOptions with_password() {
    FakeServerOptions options;
    options.api_password = kPassword;
    return options;
}

// A fake server whose faults are set before the game starts (its first room start already
// sends the creation), and the game on it.
struct Rig {
    // Declared before the game, so it is built first and destroyed last, and the game never
    // outlives the server it talks to.
    FakeServer server{with_password()};
    std::unique_ptr<OnlineGame> online;

    explicit Rig(const std::function<void(FakeServer&)>& before = {},
                 std::vector<std::string> overrides = {}) {
        if (!server.start(0)) throw std::runtime_error("the fake server did not start");
        // The order matters: faults queued after the game is made could come too late for the
        // creation it sends at its first room start.
        if (before) before(server);
        online = std::make_unique<OnlineGame>(server.base_url(), std::move(overrides));
    }
    ~Rig() { online.reset(); }
    Game& game() { return online->game(); }
    std::vector<LoggedRequest> creations() const { return server.requests_to("user"); }
    bool step_until(const std::function<bool()>& done, int limit = 240) {
        return online->step_until(done, limit);
    }
    // The start-up creation answered, and the request layer's count back at its top.
    void after_a_working_request() {
        // Waits for the creation to reach the server, then gives the game a few frames to take in
        // the reply, so that the score call below is the last request answered.
        step_until([&] { return !creations().empty(); });
        game().run_frames(3);
        bool answered = false;
        // Any call that succeeds would do; the score is only a convenient one. The tests use the
        // count it restores to tell a taken name that is retried at once from one that waits for
        // the next room.
        social::czoapi_score_get(*online->caller(), 1, 2, "score", false,
                                 [&](Instance&, const Value&) { answered = true; }, {});
        ASSERT_TRUE(step_until([&] { return answered; }));
        ASSERT_EQ(core::held_controller<core::obj_gameController>(game())->reintentos, 2);
    }
};

TEST(AccountCreation, AFirstRunMakesTheAccountAtItsFirstRoomStart) {
    Rig rig({}, {"language=es"});
    Game& game = rig.game();
    // The id stays null until the reply is stored, so a non-null id marks the creation as
    // finished.
    ASSERT_TRUE(rig.step_until([&] { return !record(game, "id_usuario").is_null(); }));
    const auto sent = rig.creations();
    ASSERT_EQ(sent.size(), 1u);
    const Value& p = sent[0].params;
    const std::string name = name_sent(sent[0]);
    EXPECT_TRUE(std::regex_match(name, std::regex("User[0-9]{6}"))) << name;
    EXPECT_EQ(p["game"], 8);
    EXPECT_EQ(p["locale"], "es");
    EXPECT_EQ(p["gcm_token"], rig.server.user_named(name)->gcm_token);
    // The hash is the MD5 of the game number, the name and the password joined without separators,
    // so for User123456 the hashed text starts with "8User123456".
    EXPECT_EQ(p["hash"], md5_hex("8" + name + kPassword));

    const auto stored = rig.server.user_named(name);
    ASSERT_TRUE(stored);
    EXPECT_EQ(record(game, "id_usuario"), stored->id);
    EXPECT_EQ(record(game, "api_token"), stored->api_token);
    EXPECT_EQ(record(game, "gameId"), 8);
    EXPECT_EQ(core::playerprefs_get(game, "api_token"), stored->api_token);
    EXPECT_FALSE(creating(game));
    // The locale goes out again in a call of its own after the account exists, so it needs its own
    // wait.
    ASSERT_TRUE(rig.step_until([&] { return !rig.server.requests_to("user/set_locale").empty(); }));
    EXPECT_EQ(rig.server.requests_to("user/set_locale")[0].params["locale"], "es");

    // Later rooms send no second creation.
    game.world().room_goto("room_inicio");
    game.run_frames(30);
    EXPECT_EQ(rig.creations().size(), 1u);
}

TEST(AccountCreation, APushTokenThatComesAfterTheCreationIsHandedToTheServer) {
    Rig rig;
    Game& game = rig.game();
    ASSERT_TRUE(rig.step_until([&] { return !record(game, "id_usuario").is_null(); }));
    const auto sent = rig.creations();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].params["gcm_token"], "") << "the creation went out before the token";
    const auto name = name_sent(sent[0]);
    // The token must be non-empty as well as equal: the creation sent "", so two empty tokens
    // could match before any had arrived.
    ASSERT_TRUE(rig.step_until([&] {
        const Value token = record(game, "_gcm_token");
        return token.is_string() && !token.get<std::string>().empty() &&
               rig.server.user_named(name)->gcm_token == token.get<std::string>();
    }));
    EXPECT_EQ(rig.server.requests_to("user/update_gcm_token").size(), 1u);
}

TEST(AccountCreation, OfflineNothingIsSent) {
    Rig rig({}, {"network=false"});
    rig.game().run_frames(30);
    rig.game().world().room_goto("room_inicio");
    rig.game().run_frames(30);
    EXPECT_TRUE(rig.creations().empty());
    // The flag stays set, so the account is still owed and not given up.
    EXPECT_TRUE(creating(rig.game()));
}

// Here no request has worked before the 422, so the name is not changed: the first room start
// sends it once, and the next room sends the same name again, which the server then accepts.
TEST(AccountCreation, ATakenNameRightAfterStartUpWaitsForTheNextRoomUnderTheSameName) {
    Rig rig([](FakeServer& s) { s.fail_next("user", 1, 422); });
    rig.game().run_frames(60);
    ASSERT_EQ(rig.creations().size(), 1u) << "no suffixed retry";
    EXPECT_TRUE(creating(rig.game()));
    const std::string name = name_sent(rig.creations()[0]);

    rig.game().world().room_goto("room_inicio");
    ASSERT_TRUE(rig.step_until([&] { return !creating(rig.game()); }));
    ASSERT_EQ(rig.creations().size(), 2u);
    EXPECT_EQ(name_sent(rig.creations()[1]), name);
}

// Three creations are expected in both cases: the start-up one failed with 500, the one called for
// below under the record's own name, and the suffixed retry. With one refusal the retry gets the
// account; with two it is refused as well and no fourth request follows.
TEST(AccountCreation, ATakenNameAfterAWorkingRequestIsRetriedOnceWithASuffix) {
    struct Case {
        const char* what;
        int refusals;  // 422 replies in a row
        bool made;
    };
    for (const Case c : {Case{"the retry's name is free", 1, true},
                         Case{"the retry's name is taken too", 2, false}}) {
        SCOPED_TRACE(c.what);
        // The start-up creation has to fail, or the account would exist already and there would be
        // nothing left to retry.
        Rig rig([](FakeServer& s) { s.fail_next("user", 1, 500); });
        rig.after_a_working_request();
        const std::string name = record(rig.game(), "username").get<std::string>();
        // Queued only now, after the start-up creation has used up its 500, so the refusals fall
        // on the next creations.
        rig.server.fail_next("user", c.refusals, 422);
        social::create_custom_user(rig.game());
        rig.game().run_frames(60);
        const auto sent = rig.creations();
        ASSERT_EQ(sent.size(), 3u);
        EXPECT_EQ(name_sent(sent[1]), name);
        const std::string retry = name_sent(sent[2]);
        // rfind from position 0 finds the name only as a prefix. With User123456 and a retry of
        // User12345642, the rest is "42" and the suffix 42, within 11 to 300.
        ASSERT_EQ(retry.rfind(name, 0), 0u) << retry;
        ASSERT_GT(retry.size(), name.size()) << retry;
        const int suffix = std::stoi(retry.substr(name.size()));
        EXPECT_GE(suffix, 11);
        EXPECT_LE(suffix, 300);
        // The hash is made anew for the suffixed name; one kept from the first attempt would not
        // match.
        EXPECT_EQ(sent[2].params["hash"], md5_hex("8" + retry + kPassword));
        EXPECT_EQ(creating(rig.game()), !c.made);
        // The record takes the name the server gave only with the account.
        EXPECT_EQ(record(rig.game(), "username"), c.made ? retry : name);
    }
}

// The 422 clears the flag although no account was made, because the record already holds a token.
// The count of two is the failed start-up creation and the explicit call; the later room adds
// none.
TEST(AccountCreation, ATakenNameWhileATokenIsHeldStopsTheBackgroundCreation) {
    Rig rig([](FakeServer& s) { s.fail_next("user", 1, 500); });
    rig.game().run_frames(30);
    // Set after the start-up creation has failed, so that only the second creation meets a held
    // token.
    core::globals(rig.game()).userData["api_token"] = "tok-kept-from-before";
    rig.server.fail_next("user", 1, 422);
    social::create_custom_user(rig.game());
    ASSERT_TRUE(rig.step_until([&] { return !creating(rig.game()); }));
    rig.game().world().room_goto("room_inicio");
    rig.game().run_frames(30);
    EXPECT_EQ(rig.creations().size(), 2u);
}

// A 200 status alone is not success: without an api_token in the body even the id 41 is not kept.
// The fault covers one request, so the next room's creation gets the server's normal reply and
// clears the flag.
TEST(AccountCreation, AReplyWithoutItsTokenStoresNothingAndTriesAgainNextRoom) {
    Rig rig(
        [](FakeServer& s) { s.fail_next("user", 1, 200, R"({"id": 41, "username": "UserX"})"); });
    rig.game().run_frames(30);
    EXPECT_TRUE(record(rig.game(), "id_usuario").is_null());
    EXPECT_EQ(record(rig.game(), "api_token"), "");
    EXPECT_TRUE(creating(rig.game()));
    rig.game().world().room_goto("room_inicio");
    ASSERT_TRUE(rig.step_until([&] { return !creating(rig.game()); }));
    EXPECT_EQ(rig.creations().size(), 2u);
}

}  // namespace
}  // namespace lf::test
