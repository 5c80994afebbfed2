// Friends and duels: the request flow with its pushes, a challenge and its scores.
#include <gtest/gtest.h>

#include "tests/unit/fake_server/api_client.h"

namespace lf::test {
namespace {

// Plays both sides of friendships and duels: one user posts, the other's pushes are polled, and
// the profile views show what changed. Ids found in a push or a reply are used in the calls that
// follow, so the steps of a flow must keep their order. Some tests put requests or friendships in
// place directly through the server to skip the steps leading up to them.
class SocialTest : public FakeServerTest {
  protected:
    void SetUp() override {
        ana = seed_user("Ana");
        ben = seed_user("Ben");
    }
    // Polls with the push token that seed_user gives. A poll takes the waiting pushes away, so a
    // caller stores the result and checks that copy.
    Value relay(const std::string& name) {
        return client->get("/push/relay", Value{{"token", "push-" + name}}).body;
    }
    std::int64_t ana = 0;
    std::int64_t ben = 0;
};

TEST_F(SocialTest, FriendRequestFlowPushesBothWays) {
    // "ben" finds the user "Ben": names are matched without regard to case.
    Answer add = client->post("friend/add", as("Ana", {{"id", "ben"}}));  // a typed name
    ASSERT_EQ(add.status, 200);
    EXPECT_EQ(add.body["recipient_id"], ben);

    Value pushes = relay("Ben");
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0]["ntf_type"], "friendship.received");
    EXPECT_EQ(pushes[0]["username"], "Ana");
    // Push values are texts, so the numeric id is compared in its text form.
    EXPECT_EQ(pushes[0]["sender_id"], std::to_string(ana));
    EXPECT_TRUE(pushes[0]["message_id"].is_string());
    EXPECT_TRUE(relay("Ben").empty()) << "a poll empties the outbox";

    Answer ben_view = client->get("user/private", as("Ben"));
    ASSERT_EQ(ben_view.body["user"]["friend_requests"].size(), 1u);
    EXPECT_EQ(ben_view.body["user"]["friend_requests"][0]["id"], ana);
    // Ana looks at Ben's public profile, and the flag is told from the side of the one asking.
    Answer ana_view = client->get("user/public", as("Ana", {{"id", ben}}));
    EXPECT_EQ(ana_view.body["has_friend_request_from_me"], true);

    // Ben accepts by naming the sender of the request, and the push about it goes to Ana.
    ASSERT_EQ(client->post("friend/accept", as("Ben", {{"id", ana}})).status, 200);
    Value accepted = relay("Ana");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]["ntf_type"], "friendship.accepted");
    EXPECT_EQ(accepted[0]["username"], "Ben");
    Answer ana_sync = client->get("user/private", as("Ana"));
    ASSERT_EQ(ana_sync.body["user"]["friends"].size(), 1u);
    EXPECT_EQ(ana_sync.body["user"]["friends"][0]["id"], ben);
}

TEST_F(SocialTest, FriendRequestsThatCannotBeMade) {
    std::int64_t cy = seed_user("Cy");
    // Puts the friendship in place with no request or push before it.
    server.make_friends(ana, cy);
    struct Case {
        const char* what;
        Value id;
        int status;
    } cases[] = {
        {"unknown name", "nobody", 404},
        {"unknown id", 4242, 404},
        {"oneself", ana, 400},
        {"already friends", std::to_string(cy), 409},  // digits: taken as an id
    };
    for (const auto& c : cases)
        EXPECT_EQ(client->post("friend/add", as("Ana", {{"id", c.id}})).status, c.status) << c.what;
    // The first request is made; while it waits, both a repeat and one in the opposite direction
    // are refused with 409.
    EXPECT_EQ(client->post("friend/add", as("Ana", {{"id", ben}})).status, 200);
    EXPECT_EQ(client->post("friend/add", as("Ana", {{"id", ben}})).status, 409);
    EXPECT_EQ(client->post("friend/add", as("Ben", {{"id", ana}})).status, 409);
}

TEST_F(SocialTest, DenyAndUnfriend) {
    // The sender comes first: this is Ben's request to Ana, so Ana is the one who can deny it. The
    // second deny finds nothing and gives 404.
    server.add_friend_request(ben, ana);
    EXPECT_EQ(client->post("friend/deny", as("Ana", {{"id", ben}})).status, 200);
    EXPECT_EQ(client->post("friend/deny", as("Ana", {{"id", ben}})).status, 404);
    server.make_friends(ana, ben);
    EXPECT_EQ(client->post("friend/unfriend", as("Ana", {{"id", ben}})).status, 200);
    // With the friendship already ended there is nothing left to undo, hence 422.
    EXPECT_EQ(client->post("friend/unfriend", as("Ana", {{"id", ben}})).status, 422);
    // Withdrawing one's own request is the same call.
    server.add_friend_request(ana, ben);
    EXPECT_EQ(client->post("friend/unfriend", as("Ana", {{"id", ben}})).status, 200);
    EXPECT_TRUE(client->get("user/private", as("Ben")).body["user"]["friend_requests"].empty());
}

// `songs` and `difficulties` are texts that can list several values split by "|", with one
// difficulty for each song. This is the shortest form: one song, one difficulty.
Value challenge_pairs(std::int64_t rival) {
    return Value{{"id", rival},
                 {"songs", "3"},
                 {"difficulties", "2"},
                 {"diamonds_min", "15"},
                 {"diamonds_max", "15"}};
}

TEST_F(SocialTest, ChallengeAndConfrontationScores) {
    // A fixed start makes the confrontation's `updated_at` exact further down.
    server.set_time(2'000'000'000);
    ASSERT_EQ(client->post("challenge", as("Ana", challenge_pairs(ben))).status, 200);
    Value received = relay("Ben");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["ntf_type"], "challenge.received");
    EXPECT_EQ(received[0]["sender_id"], std::to_string(ana));
    EXPECT_EQ(received[0]["song_number"], "3");
    EXPECT_EQ(received[0]["difficulty"], "2");
    EXPECT_EQ(received[0]["diamonds"], "15");
    // Both ids are taken from the push as texts and sent back in that form.
    std::string challenge = received[0]["challenge_id"];
    std::string confrontation = received[0]["confrontation_id"];

    auto score = [&](const std::string& who, int value) {
        return client->post("confrontation",
                            as(who, {{"confrontation", confrontation}, {"score", value}}));
    };
    EXPECT_EQ(score("Ana", 900).status, 409) << "no scores before the rival accepts";
    // Ana sent the challenge, so she cannot accept it herself; Ben still can afterwards.
    EXPECT_EQ(client->post("challenge/accept", as("Ana", {{"challenge", challenge}})).status, 403);
    ASSERT_EQ(
        client->post("challenge/accept", as("Ben", {{"challenge", challenge}, {"diamonds", 15}}))
            .status,
        200);
    Value accepted = relay("Ana");
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]["ntf_type"], "challenge.accepted");
    EXPECT_EQ(accepted[0]["sender_id"], std::to_string(ben)) << "the challenger's opponent";

    ASSERT_EQ(score("Ana", 900).status, 200);
    EXPECT_EQ(score("Ana", 9000).status, 409) << "one score per player";
    // Puts 30 seconds between the two scores, so `updated_at` tells which post set it last.
    server.advance(30);
    Answer last = score("Ben", 700);
    ASSERT_EQ(last.status, 200);

    // The second score ended the duel, but it is still listed for a while as finished.
    Value listed = client->get("user/private", as("Ana")).body["user"]["challenges"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["status"], "FINISHED");
    EXPECT_EQ(listed[0]["diamonds_min"], 15);
    EXPECT_EQ(listed[0]["sender"]["id"], ana);
    const Value& f = listed[0]["confrontations"][0];
    EXPECT_EQ(f["song"], 3);
    // Each score appears twice: under the player's id, as in "<id>_score", and under the role in
    // the duel.
    EXPECT_EQ(f[std::to_string(ana) + "_score"], 900);
    EXPECT_EQ(f[std::to_string(ben) + "_score"], 700);
    EXPECT_EQ(f["sender_score"], 900);
    EXPECT_EQ(f["recipient_score"], 700);
    EXPECT_EQ(f["updated_at"], 2'000'000'030) << "every post refreshes it";
    // 900 beats 700, so the win goes to Ana, while the duel adds to the total of both.
    EXPECT_EQ(server.user(ana)->wins, 1);
    EXPECT_EQ(server.user(ana)->total, 1);
    EXPECT_EQ(server.user(ben)->wins, 0);
    EXPECT_EQ(server.user(ben)->total, 1);
    EXPECT_EQ(score("Ben", 800).status, 409) << "a finished duel takes no score";

    // One second past the time a finished duel stays listed, so it is gone from the view.
    server.advance(ServerState::kFinishedListedSeconds + 1);
    EXPECT_TRUE(client->get("user/private", as("Ben")).body["user"]["challenges"].empty());
}

TEST_F(SocialTest, ChallengesThatCannotBeSent) {
    // Built inside the test because the pairs need the ids from SetUp. 999 is an id that was not
    // seeded, and "3|4" gives two songs for a single difficulty.
    struct Case {
        const char* what;
        Value pairs;
        int status;
    } cases[] = {
        {"unknown rival", challenge_pairs(999), 404},
        {"oneself", challenge_pairs(ana), 400},
        {"difficulty 4", Value{{"id", ben}, {"songs", "3"}, {"difficulties", "4"}}, 400},
        {"song not a number", Value{{"id", ben}, {"songs", "3x"}, {"difficulties", "2"}}, 400},
        {"counts differ", Value{{"id", ben}, {"songs", "3|4"}, {"difficulties", "2"}}, 400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(client->post("challenge", as("Ana", c.pairs)).status, c.status) << c.what;
    // A refused challenge leaves no record behind and sends the rival no push.
    EXPECT_TRUE(server.challenges().empty());
    EXPECT_TRUE(relay("Ben").empty());
}

TEST_F(SocialTest, RejectedChallengeIsGone) {
    Answer sent = client->post("challenge", as("Ana", challenge_pairs(ben)));
    // The sender learns the id from the reply; here it also serves for the calls made as the
    // others.
    std::int64_t id = sent.body["id"];
    seed_user("Cy");
    // Cy has no part in the duel and is refused. The challenge survives that, as Ben's own
    // rejection then succeeds.
    EXPECT_EQ(client->call("DELETE", "challenge", as("Cy", {{"challenge", id}})).status, 403);
    EXPECT_EQ(client->call("DELETE", "challenge", as("Ben", {{"challenge", id}})).status, 200);
    EXPECT_TRUE(server.challenges().empty());
    // A rejected challenge is removed, not marked, so accepting it later finds nothing.
    EXPECT_EQ(client->post("challenge/accept", as("Ben", {{"challenge", id}})).status, 404);
}

}  // namespace
}  // namespace lf::test
