// Accounts: creation with its hash and name rules, the token check, the private sync.
#include <gtest/gtest.h>

#include "tests/support/fake_server/md5.h"
#include "tests/unit/fake_server/api_client.h"

namespace lf::test {
namespace {

// The base fixture starts a server and a client for each test, so accounts do not carry over from
// one test to the next.
class AccountsTest : public FakeServerTest {};

// The pairs of an account creation. The hash is passed in rather than computed, so that a test can
// send one that does not fit the name, and game is a Value so that it can be a number or text.
Value creation(const std::string& name, const std::string& hash, Value game = 8) {
    return Value{{"game", game},
                 {"username", name},
                 {"locale", "es"},
                 {"gcm_token", "push-new"},
                 {"hash", hash}};
}

TEST_F(AccountsTest, CreatesAnAccountWithItsTokenAndPushToken) {
    Answer a = client->post("user", creation("User123456", create_hash("User123456")));
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.body["username"], "User123456");
    ASSERT_TRUE(a.body["api_token"].is_string());
    EXPECT_GE(a.body["api_token"].get<std::string>().size(), 32u);
    // Asks the server directly, so the checks below cover what was stored and not just what was
    // answered.
    auto user = server.user(a.body["id"].get<std::int64_t>());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->api_token, a.body["api_token"]);
    EXPECT_EQ(user->gcm_token, "push-new");
    EXPECT_EQ(user->locale, "es");
}

TEST_F(AccountsTest, RefusesABadCreation) {
    // Occupies the name for the two 422 cases below.
    seed_user("Taken");
    // Apart from the two hash cases, each row carries a hash that fits its name, so the status
    // comes from the rule the row is named after.
    struct Case {
        const char* what;
        Value pairs;
        int status;
    } cases[] = {
        {"hash of another name", creation("Bob", create_hash("Bobby")), 403},
        {"hash without the password", creation("Bob", "0c9669ec677a29edba9daea8a68227df"), 403},
        {"the failure switch's game", creation("Bob", create_hash("Bob"), "99999999"), 404},
        {"name in use", creation("Taken", create_hash("Taken")), 422},
        {"name in use, other case", creation("tAKEN", create_hash("tAKEN")), 422},
        {"empty name", creation("", create_hash("")), 400},
    };
    for (const auto& c : cases) {
        Answer a = client->post("user", c.pairs);
        EXPECT_EQ(a.status, c.status) << c.what;
        EXPECT_TRUE(a.body.contains("error")) << c.what;
    }
    // No refused attempt with this name may leave an account behind.
    EXPECT_FALSE(server.user_named("Bob"));
}

TEST_F(AccountsTest, GameMayArriveAsText) {
    // The hash is the same as for the number 8, since create_hash() works on text.
    EXPECT_EQ(client->post("user", creation("Carla", create_hash("Carla"), "8")).status, 200);
}

TEST_F(AccountsTest, SignedInCallsNeedAKnownToken) {
    seed_user("Ana");
    // No token, an empty one and an unknown one all get the same 401.
    EXPECT_EQ(client->get("user/private").status, 401);
    EXPECT_EQ(client->get("user/private", Value{{"api_token", ""}}).status, 401);
    EXPECT_EQ(client->get("user/private", Value{{"api_token", "nope"}}).status, 401);
    // Shows that the check also guards a POST call, with a body instead of query parameters.
    EXPECT_EQ(client->post("friend/add", Value{{"id", 1}}).status, 401);
    EXPECT_EQ(client->get("user/private", as("Ana")).status, 200);
}

TEST_F(AccountsTest, PrivateSyncHasTheShapeTheGameReads) {
    std::int64_t ana = seed_user("Ana");
    std::int64_t ben = seed_user("Ben");
    server.make_friends(ana, ben);
    // Set before the call, because the answer repeats this time and Ana's sign-in is measured
    // against it.
    server.set_time(1'800'000'000);
    Answer a = client->get("user/private", as("Ana", {{"connected_seconds", 3600},
                                                      {"connected_limit", 50},
                                                      {"canciones_completadas", 7}}));
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.body["engine_version"], "3");
    EXPECT_EQ(a.body["actual_date"], 1'800'000'000);
    const Value& user = a.body["user"];
    EXPECT_EQ(user["id"], ana);
    // The count sent with the request comes back in the same answer, so the sync stores it before
    // it replies.
    EXPECT_EQ(user["canciones_completadas"], 7);
    EXPECT_EQ(user["tournaments"], (Value{{"win_1", 0}, {"win_2", 0}, {"win_3", 0}, {"total", 0}}));
    ASSERT_EQ(user["friends"].size(), 1u);
    EXPECT_EQ(user["friends"][0]["username"], "Ben");
    EXPECT_TRUE(user["friend_requests"].empty());
    EXPECT_TRUE(user["challenges"].is_array());
    // Ana just signed in; Ben has not called for an hour.
    ASSERT_EQ(a.body["connected"].size(), 1u);
    // The caller is in the list too, since the call itself counts as being connected.
    EXPECT_EQ(a.body["connected"][0]["id"], ana);
}

TEST_F(AccountsTest, ConnectedListFollowsTheLastSignedInCall) {
    std::int64_t ben = seed_user("Ben");
    seed_user("Ana");
    client->get("user/private", as("Ben"));
    // 3000 seconds lie inside the window of 3600 asked for below and outside the one of 60, so the
    // same silence gives both results.
    server.advance(3000);
    // Returns the connected ids without the caller's own, which would otherwise be in each answer.
    auto connected_ids = [&](std::int64_t seconds) {
        Value ids = Value::array();
        Answer a = client->get("user/private", as("Ana", {{"connected_seconds", seconds}}));
        for (const auto& u : a.body["connected"])
            if (u["id"] != a.body["user"]["id"]) ids.push_back(u["id"]);
        return ids;
    };
    EXPECT_EQ(connected_ids(3600), Value::array({ben}));
    EXPECT_EQ(connected_ids(60), Value::array());
}

TEST_F(AccountsTest, ProfileUpdateChecksHashIdentityAndName) {
    std::int64_t ana = seed_user("Ana");
    seed_user("Ben");
    // Hashes the same id that it sends, so the hash is right in each call and only the id or the
    // name can cause a refusal.
    auto update = [&](std::string id, std::string name) {
        return client->call("PUT", "user/update_userdata",
                            as("Ana", {{"hash", md5_hex("8" + id + kPassword)},
                                       {"id", id},
                                       {"game", "8"},
                                       {"username", name}}));
    };
    std::string own = std::to_string(ana);
    EXPECT_EQ(update(own, "Ben").status, 422);
    // The hash fits this id, but the token belongs to Ana, so the identity check has to refuse it.
    EXPECT_EQ(update(std::to_string(ana + 1), "Anita").status, 403);
    EXPECT_EQ(update(own, "Anita").status, 200);
    EXPECT_EQ(server.user(ana)->username, "Anita");
    // Here the id is Ana's own and only the hash is wrong. Her token still works after the rename,
    // because seed_user() built it from the first name and the update leaves it alone.
    Answer wrong_hash =
        client->call("PUT", "user/update_userdata",
                     as("Ana", {{"hash", "x"}, {"id", own}, {"game", "8"}, {"username", "Zed"}}));
    EXPECT_EQ(wrong_hash.status, 403);
    EXPECT_EQ(server.user(ana)->username, "Anita");
}

TEST_F(AccountsTest, PublicProfileAndRemoval) {
    std::int64_t ben = seed_user("Ben");
    seed_user("Ana");
    // The id goes out as text here and as a number further down; for a GET, send() turns both into
    // the same query parameter.
    Answer a = client->get("user/public", as("Ana", {{"id", std::to_string(ben)}}));
    ASSERT_EQ(a.status, 200);
    EXPECT_EQ(a.body["username"], "Ben");
    EXPECT_EQ(a.body["has_friend_request_from_me"], false);
    EXPECT_EQ(client->get("user/public", as("Ana", {{"id", 999}})).status, 404);
    // No id is sent: the account to remove is the one that owns the token.
    EXPECT_EQ(client->call("DELETE", "user", as("Ben")).status, 200);
    EXPECT_EQ(client->get("user/public", as("Ana", {{"id", ben}})).status, 404);
    // The token goes with the account, so the answer is 401 and not 404.
    EXPECT_EQ(client->get("user/private", as("Ben")).status, 401);
}

}  // namespace
}  // namespace lf::test
