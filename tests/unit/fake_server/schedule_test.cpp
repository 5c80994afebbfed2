// The server's own tournaments: one of each kind running at any time, the same on every run,
// and schedule files read leniently.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/support/fake_server/tournament_schedule.h"
#include "tests/unit/fake_server/api_client.h"

namespace lf::test {
namespace {

// Sets the fake clock, installs the built-in schedule and reads the running tournaments as Ana,
// whose token the route needs. Moving the clock and asking again shows which tournaments change
// and which go on. The schedule file test needs no server and calls the parser directly.
class ScheduleTest : public FakeServerTest {
  protected:
    void SetUp() override { seed_user("Ana"); }
    Value running() { return client->get("tournament", as("Ana")).body["data"]; }
};

TEST_F(ScheduleTest, EachKindRunsFromTheStartOfItsPeriodToTheNext) {
    const std::int64_t week = 7 * 24 * 3600;
    // Whole weeks from time zero put hour, day and week on a common boundary. 91'800 is 86'400 +
    // 3'600 + 1'800, so the current hour began at 90'000 and has 1'800 seconds left.
    server.set_time(100 * week + 91'800);  // 1 day, 1 hour and 30 minutes into a week
    server.set_schedule(builtin_schedule());
    const Value list = running();
    ASSERT_EQ(list.size(), 3u);
    std::map<std::string, Value> by_name;
    for (const auto& t : list)
        by_name[t["name"]] = t;
    EXPECT_EQ(by_name["HOUR"]["ending_at"], 100 * week + 90'000 + 3600);
    // The clock is in the second day of the week, so the daily one ends after two full days.
    EXPECT_EQ(by_name["DAILY"]["ending_at"], 100 * week + 2 * 86'400);
    EXPECT_EQ(by_name["WEEKLY"]["ending_at"], 101 * week);
    EXPECT_EQ(by_name["HOUR"]["entries_count"], 0);

    // The next hour brings the next hourly tournament on the next song; the others go on.
    const std::int64_t first_song = by_name["HOUR"]["song"];
    // Lands exactly on the end of the hour (91'800 + 1'800 = 93'600). That second already belongs
    // to the next tournament, so there are still three running.
    server.advance(1800);
    const Value later = running();
    ASSERT_EQ(later.size(), 3u);
    std::set<std::int64_t> ids;
    for (const auto& t : later) {
        ids.insert(t["id"].get<std::int64_t>());
        if (t["name"] == "HOUR") {
            EXPECT_NE(t["song"], first_song);
        }
    }
    EXPECT_FALSE(ids.count(by_name["HOUR"]["id"]));
    EXPECT_TRUE(ids.count(by_name["DAILY"]["id"]));
    // Asking again makes nothing new.
    EXPECT_EQ(running(), later);
    // The three from the first request plus the new hourly one: the ended tournament is kept in
    // the server's records.
    EXPECT_EQ(server.tournaments().size(), 4u);
}

TEST(ScheduleFile, ReadsKindsAndNamesTheFirstProblem) {
    std::string error;
    auto kinds =
        parse_schedule(Value::parse(R"({"tournaments": [{"type": 1, "name": "HOUR", "period": 600,
                         "prize_1": 50, "prize_2": 30, "prize_3": 10, "songs": [4, 2]}]})"),
                       error);
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].period, 600);
    EXPECT_EQ(kinds[0].prize_1, 50);
    // Songs keep the order of the file and are not sorted.
    EXPECT_EQ(kinds[0].songs, (std::vector<std::int64_t>{4, 2}));

    // Each text has one fault, paired with a word the error must contain.
    const std::pair<const char*, const char*> bad[] = {
        {R"([])", "list"},
        {R"({"tournaments": [{"period": 10, "songs": [1]}]})", "period"},
        {R"({"tournaments": [{"period": 600, "songs": []}]})", "songs"},
        {R"({"tournaments": [{"period": 600, "songs": ["1"]}]})", "song number"},
        {R"({"tournaments": [{"period": 600, "songs": [1], "prize_1": -5}]})", "prize"},
        {R"({"tournaments": [7]})", "object"},
    };
    for (const auto& [text, word] : bad) {
        // Cleared so that a message left by the case before cannot satisfy the search below.
        error.clear();
        EXPECT_TRUE(parse_schedule(Value::parse(text), error).empty()) << text;
        EXPECT_NE(error.find(word), std::string::npos) << text << ": " << error;
    }
}

}  // namespace
}  // namespace lf::test
