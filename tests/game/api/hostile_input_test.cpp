// Pushes, replies, stored values and cloud saves that do not hold what they should: the game goes
// on, skips what it cannot use, and keeps what it stores valid.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "compete/leaderboard.h"
#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/global_init.h"
#include "core/playerprefs.h"
#include "core/user_data.h"
#include "notification_player.h"
#include "platform/json_text.h"
#include "social/games_signin.h"
#include "social/notification_list.h"
#include "social/user_records.h"
#include "ui/popup_parts.h"

namespace lf::test {
namespace {

// Builds a push whose ntf_data is text, not nested JSON, so a test can put any content in it, well
// formed or not.
Value custom(const std::string& id, const std::string& data) {
    return Value{{"message_id", id}, {"ntf_type", "custom.notification"}, {"ntf_data", data}};
}

std::string repeated(const std::string& part, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

// Dumping with the ignore handler drops bytes that are not valid UTF-8 where the default would
// throw, so the text survives the round trip only if nothing was dropped. A text ending in a lone
// \xC3 comes back one byte shorter and compares unequal.
bool valid_utf8(const std::string& text) {
    return Value::parse(Value(text).dump(-1, ' ', false, Value::error_handler_t::ignore)) == text;
}

TEST(HostileInput, ALongCustomMessageIsCutBetweenCharacters) {
    Player p;
    // One ASCII letter, then two-byte letters: byte 500 falls inside one of them.
    const std::string message = "a" + repeated("\xC3\xA9", 400);
    p.push(custom("long", Value::array({"message", message}).dump()));
    ASSERT_EQ(p.list().size(), 1u);
    const std::string shown = p.list()[0]["_title"].get<std::string>();
    // One byte for the "a" and 249 whole letters of two bytes make 499; a 250th letter would end
    // at byte 501.
    EXPECT_EQ(shown.size(), 499u);
    EXPECT_TRUE(valid_utf8(shown));
    // The shown text must be an unchanged beginning of the message, with nothing added or
    // replaced.
    EXPECT_EQ(message.compare(0, shown.size(), shown), 0);
    const Value stored = core::getUserValue(p.game(), "notifications");
    ASSERT_TRUE(stored.is_string());
    EXPECT_EQ(Value::parse(stored.get<std::string>()), p.list()) << "the stored list reads back";
}

TEST(HostileInput, AStoredFlagOrderThatIsNotAListOfIdsIsReadAsWhatItHolds) {
    Player p;
    Game& game = p.game();
    const std::string key = "notification_saved_order";
    // As many numbers as kNotificationsKept, then one real id. Were the numbers counted as
    // entries, they would fill the list by themselves.
    std::string numbers = "[";
    for (size_t i = 0; i < social::kNotificationsKept; ++i)
        numbers += std::to_string(i) + ",";
    numbers += "\"kept\"]";
    struct Case {
        const char* what;
        Value stored;
        Value order_after;  // of the flags
    };
    // Braces around a single string build a one-element array, which is what the parsed order is
    // compared with.
    const Case cases[] = {
        {"numbers among the ids", numbers, Value{"kept", "m1"}},
        {"a list nested too deep", repeated("[", 100000) + repeated("]", 100000), Value{"m2"}},
        {"a record", R"({"a":"b"})", Value{"m3"}},
        {"no text", 42, Value{"m4"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Overwrites the order the previous case left, so the cases can share one player.
        core::setUserValue(game, key, c.stored);
        // The ids follow the position in the table, m1 to m4, and order_after names them; a case
        // added in the middle shifts those after it.
        const std::string id = "m" + std::to_string(++n);
        p.push(Value{{"message_id", id}, {"ntf_type", "reward.pending"}, {"Title", "T"}});
        EXPECT_EQ(core::playerprefs_get(game, "notification_saved_" + id), 1);
        const Value order = core::getUserValue(game, key);
        // The order is written back as text even when a bare number such as 42 was stored.
        ASSERT_TRUE(order.is_string());
        EXPECT_EQ(Value::parse(order.get<std::string>()), c.order_after);
    }
}

TEST(HostileInput, ACloudSaveMemberOfTheWrongTypeIsLeftOut) {
    OnlineGame g;
    Game& game = g.game();
    game.run_frames(30);
    // A record whose songs are no text lets a number through the type check.
    for (const Value& held : {Value(), Value(3)}) {
        core::globals(game).userData["jsonCanciones"] = held;
        // 7 differs from both held values, so a member wrongly let through would show.
        social::googleDataToUserData(game, R"({"jsonCanciones":7,"diamantes":250})");
        EXPECT_EQ(core::getUserValue(game, "diamantes"), 250) << "the other members are restored";
        EXPECT_EQ(core::getUserValue(game, "jsonCanciones"), held);
    }
}

TEST(HostileInput, AnIdIsAWholeNumberWithinInt64OrNone) {
    // 9.3e18 lies just above the int64 maximum of about 9.22e18, and the largest uint64 would turn
    // into -1 if it were simply cast. A whole number may also come as 12.0 or as the text "12",
    // but not inside an array.
    const std::pair<Value, std::optional<int64_t>> cases[] = {
        {12, 12},
        {12.0, 12},
        {"12", 12},
        {12.5, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {9.3e18, std::nullopt},
        {Value(std::numeric_limits<uint64_t>::max()), std::nullopt},
        {"12a", std::nullopt},
        {Value::array({12}), std::nullopt},
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(social::whole_member(Value{{"id", id}}, "id"), expected) << id.dump();
}

TEST(HostileInput, StoredNotificationsReadBackOnlyAsAListOfSoundDepth) {
    Player p;
    Game& game = p.game();
    core::setUserValue(game, "notifications", repeated("[", 100000) + repeated("]", 100000));
    core::setUserValue(game, "notifications_unread", 1e300);
    // Loads the stored values into the globals again; until then the game works with what it read
    // at start-up.
    core::scr_global_playerprefs(game);
    EXPECT_TRUE(p.list().empty());
    // A push after the bad load shows that the list is still usable, and it raises the unread
    // count by one.
    p.push(Value{{"message_id", "n1"}, {"ntf_type", "reward.pending"}, {"Title", "T"}});
    ASSERT_EQ(p.list().size(), 1u);
    // 1e300 is held at 2147483647 and the push makes it 2147483648. The sum is done in int64, as
    // it would overflow an int.
    EXPECT_EQ(core::globals(game).userNotificationsUnread,
              int64_t{std::numeric_limits<int>::max()} + 1)
        << "a count beyond int is held at int's largest";
}

TEST(HostileInput, LeaderboardScoresBeyondInt64AreHeldAtItsEnds) {
    OnlineGame g;
    Game& game = g.game();
    game.run_frames(10);
    auto list = game.world().create<ui::obj_move_view_ranking>(0, 0, 0);
    // The callback is called by hand with no request sent, so the list it fills is put in
    // llamaranking first.
    core::czoapi_globals(game).llamaranking = list.as<Instance>();
    // 1e19 is parsed as a floating-point number and 18446744073709551615 as an unsigned integer,
    // so the upper end is tested with both kinds of number.
    compete::scr_callback_score_get(*list, Value::parse(R"([{"name":"a","score":1e19,"user_id":2},
        {"name":"b","score":18446744073709551615,"user_id":3},
        {"name":"c","score":-1e19,"user_id":4}])"));
    std::vector<int64_t> scores;
    for (const auto& row : list->arrayTopPlayersStructs)
        scores.push_back(row.userScore);
    constexpr auto kMax = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(scores, (std::vector<int64_t>{kMax, kMax, std::numeric_limits<int64_t>::min()}));
}

TEST(HostileInput, AHugeUserNameIsKeptCutBetweenCharacters) {
    OnlineGame g;
    Game& game = g.game();
    const std::string name = "a" + repeated("\xC3\xA9", 500000);
    const Value record = social::serverDataToUser(game, Value{{"id", 77}, {"username", name}});
    const std::string kept = record["username"].get<std::string>();
    // One byte and 63 letters of two bytes make 127; one more letter would make 129.
    EXPECT_EQ(kept.size(), 127u);
    EXPECT_TRUE(valid_utf8(kept));
    EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
    // A short name passes through unchanged.
    EXPECT_EQ(social::serverDataToUser(game, Value{{"id", 78}, {"username", "Bea"}})["username"],
              "Bea");
}

}  // namespace
}  // namespace lf::test
