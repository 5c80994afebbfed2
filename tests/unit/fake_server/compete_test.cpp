// Leaderboards and tournaments.
#include <gtest/gtest.h>

#include "tests/unit/fake_server/api_client.h"

namespace lf::test {
namespace {

// Sets up players, board rows and tournaments through the server object, then posts and reads
// scores over HTTP and compares the replies. SetUp seeds two users and keeps their ids, since rows
// and entries refer to players by id. The helpers post to and read one fixed board (game 8, song
// 4, difficulty 3), so rows added directly must name the same song and difficulty to appear beside
// posted ones. Tournament tests depend on the server's fake clock, which moves only as a test
// tells it.
class CompeteTest : public FakeServerTest {
  protected:
    void SetUp() override {
        ana = seed_user("Ana");
        ben = seed_user("Ben");
    }
    // The hash is computed from the same name and score text that are sent, so these posts pass
    // the hash check. The score travels as text because the hash is taken over its characters.
    // With `replace` "0" the score is added as a further row; with "1" it takes the place of the
    // player's earlier one.
    Answer post_score(const std::string& who, std::int64_t id, const std::string& score,
                      const std::string& replace = "0") {
        return client->post("score", as(who, {{"game", 8},
                                              {"song", 4},
                                              {"difficulty", 3},
                                              {"name", who},
                                              {"id", id},
                                              {"score", score},
                                              {"replace", replace},
                                              {"hash", score_hash(who, score)}}));
    }
    // Highest score first, at most `limit` rows. The body is returned without its status, so a
    // caller checks its shape before indexing.
    Value board(int limit = 100) {
        return client
            ->get("score", Value{{"game", 8},
                                 {"song", 4},
                                 {"difficulty", 3},
                                 {"sort", "score"},
                                 {"order", "desc"},
                                 {"limit", limit}})
            .body;
    }
    std::int64_t ana = 0;
    std::int64_t ben = 0;
};

TEST_F(CompeteTest, LeaderboardTopAndPosition) {
    // Ben holds two rows at once, as direct adds don't replace each other. Ana's 4000 falls
    // between 5000 and 3000, hence position 2 of 3.
    server.add_board_score(4, 3, ben, 5000);
    server.add_board_score(4, 3, ben, 3000);
    Answer posted = post_score("Ana", ana, "4000");
    ASSERT_EQ(posted.status, 200);
    EXPECT_EQ(posted.body["ranking_position"], 2);
    Value rows = board();
    ASSERT_TRUE(rows.is_array());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Value{{"name", "Ben"}, {"score", 5000}, {"user_id", ben}}));
    EXPECT_EQ(rows[1]["name"], "Ana");
    EXPECT_EQ(rows[2]["score"], 3000);
    EXPECT_EQ(board(1).size(), 1u);
    // Replacing 4000 with 100 leaves 5000, 3000 and 100, so the new score is third. Were the old
    // row kept, it would be fourth of four.
    EXPECT_EQ(post_score("Ana", ana, "100", "1").body["ranking_position"], 3);
    EXPECT_EQ(board().size(), 3u) << "replace keeps one row of the player";
}

TEST_F(CompeteTest, RefusedScorePosts) {
    // A post that is right in every member. Each case below changes one of them, so the status can
    // be put down to that member.
    Value good{{"game", 8},
               {"song", 4},
               {"difficulty", 3},
               {"name", "Ana"},
               {"id", ana},
               {"score", "4000"},
               {"replace", "0"},
               {"hash", score_hash("Ana", "4000")},
               {"api_token", "tok-Ana"}};
    struct Case {
        const char* what;
        const char* member;
        Value value;
        int status;
    } cases[] = {
        {"hash of another score", "hash", score_hash("Ana", "4001"), 403},
        {"empty token", "api_token", "", 401},
        {"someone else's id", "id", ben, 403},
        {"someone else's name", "name", "Ben", 403},
        {"failure switch game", "game", "99999999", 404},
        {"difficulty 0", "difficulty", 0, 400},
    };
    for (const auto& c : cases) {
        Value pairs = good;
        pairs[c.member] = c.value;
        // The hash covers the name, so it is made anew for "Ben". Otherwise the 403 could come
        // from the hash and not from the token belonging to Ana.
        if (std::string(c.member) == "name") pairs["hash"] = score_hash(c.value, "4000");
        EXPECT_EQ(client->post("score", pairs).status, c.status) << c.what;
    }
    // None of the refused posts left a row, and the unchanged pairs are then accepted, which shows
    // they were good all along.
    EXPECT_TRUE(board().empty());
    EXPECT_EQ(client->post("score", good).status, 200);
}

TEST_F(CompeteTest, TournamentListEntryAndScore) {
    // A fixed clock makes the end exact: 1'750'000'000 + 600 seconds.
    server.set_time(1'750'000'000);
    TournamentSeed seed;
    seed.seconds = 600;
    seed.song = 9;
    std::int64_t t = server.add_tournament(seed);
    server.add_tournament_score(t, ben, 800);

    Answer list = client->get("tournament", as("Ana"));
    ASSERT_EQ(list.status, 200);
    EXPECT_EQ(list.body["actual_date"], 1'750'000'000);
    ASSERT_EQ(list.body["data"].size(), 1u);
    const Value& item = list.body["data"][0];
    EXPECT_EQ(item["id"], t);
    EXPECT_EQ(item["ending_at"], 1'750'000'600);
    EXPECT_EQ(item["song"], 9);
    EXPECT_EQ(item["name"], "HOUR");
    // Ben's entry is counted, but score and rank belong to the asking player, who has not entered
    // yet and so gets nulls.
    EXPECT_TRUE(item["score"].is_null());
    EXPECT_TRUE(item["rank"].is_null());
    EXPECT_EQ(item["entries_count"], 1);

    Answer sent = client->post("tournament", as("Ana", {{"score", 900}, {"tournament", t}}));
    ASSERT_EQ(sent.status, 200);
    // Entering raises `total` at once; the win counters stay at 0 while the tournament runs.
    EXPECT_EQ(sent.body, (Value{{"win_1", 0}, {"win_2", 0}, {"win_3", 0}, {"total", 1}}));
    // A second score is refused even though 950 beats 900, and the first one stands.
    EXPECT_EQ(client->post("tournament", as("Ana", {{"score", 950}, {"tournament", t}})).status,
              409);
    const Value after = client->get("tournament", as("Ana")).body["data"][0];
    EXPECT_EQ(after["rank"], 1);
    EXPECT_EQ(after["score"], 900);
    ASSERT_EQ(after["entries"].size(), 2u);
    EXPECT_EQ(after["entries"][0]["username"], "Ana");
    EXPECT_EQ(after["entries"][1]["rank"], 2);
}

TEST_F(CompeteTest, ARemovedPlayerLeavesNoRowsOrEntries) {
    std::int64_t t = server.add_tournament(TournamentSeed{});
    server.add_tournament_score(t, ana, 100);
    server.add_tournament_score(t, ben, 200);
    server.add_board_score(4, 3, ben, 5000);
    ASSERT_EQ(post_score("Ana", ana, "4000").status, 200);
    // Ben's account goes while he leads both the board and the tournament. Ana's 100 was second to
    // his 200, so her rank must move up to 1.
    ASSERT_EQ(client->call("DELETE", "user", as("Ben")).status, 200);
    EXPECT_EQ(board(), (Value::array({{{"name", "Ana"}, {"score", 4000}, {"user_id", ana}}})));
    const Value item = client->get("tournament", as("Ana")).body["data"][0];
    EXPECT_EQ(item["entries_count"], 1);
    EXPECT_EQ(item["rank"], 1);
    ASSERT_EQ(item["entries"].size(), 1u);
    EXPECT_EQ(item["entries"][0]["user_id"], ana);
}

TEST_F(CompeteTest, FinishedTournamentMovesToHistory) {
    std::int64_t t = server.add_tournament(TournamentSeed{});
    server.add_tournament_score(t, ana, 100);
    server.add_tournament_score(t, ben, 200);
    // The default seed's tournament is over after 3600 seconds: it leaves the running list and
    // takes no more scores.
    server.advance(3600);
    EXPECT_TRUE(client->get("tournament", as("Ana")).body["data"].empty());
    EXPECT_EQ(client->post("tournament", as("Ana", {{"score", 5}, {"tournament", t}})).status, 409);
    Value history = client->get("tournament/history", as("Ana", {{"page", 1}})).body["data"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["rank"], 2);
    // The relay is asked with the push token, not the API token, and needs no user pairs.
    Value finished = client->get("/push/relay", Value{{"token", "push-Ana"}}).body;
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0]["ntf_type"], "tournament.finished");
    Value ana_counts = client->get("user/private", as("Ana")).body["user"]["tournaments"];
    // Ana's 100 against Ben's 200 is second place, so only `win_2` rises.
    EXPECT_EQ(ana_counts, (Value{{"win_1", 0}, {"win_2", 1}, {"win_3", 0}, {"total", 1}}));
}

}  // namespace
}  // namespace lf::test
