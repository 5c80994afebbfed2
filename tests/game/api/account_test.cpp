// A new player's server account made through the game, then its first sync.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/record_member.h"
#include "core/user_data.h"
#include "online_game.h"
#include "social/czoapi_user.h"

namespace lf::test {
namespace {

// The reply is handed to the game's own creation callback instead of being read by the test, so
// the checks on the record show what the game stored. The sync after it relies on the id and token
// that callback left behind.
TEST(Account, CreatedOnTheServerThenSyncedWithItsOwnUser) {
    OnlineGame g;
    const Value& record = core::globals(g.game()).userData;
    // The creation waits until the record holds a push token, because the server is later expected
    // to have received that token with the account.
    ASSERT_TRUE(g.step_until([&] { return core::member_of(record, "_gcm_token") != ""; }));
    auto caller = g.caller();
    bool created = false;
    std::optional<int> failed;
    social::czoapi_user_create(
        *caller, "Fresh01", "en",
        [&](Instance& self, const Value& reply) {
            // The callback's result decides the wait below: false leaves both flags unset, and the
            // wait then runs out.
            created = core::scr_callback_background_create_user(self, reply);
        },
        [&](Instance&, int code, const std::string&, const std::string&) { failed = code; });
    // Either outcome ends the wait, so a refusal is reported with its code and not as a timeout.
    ASSERT_TRUE(g.step_until([&] { return created || failed; }));
    ASSERT_FALSE(failed) << *failed;
    const auto stored = g.server().user_named("Fresh01");
    ASSERT_TRUE(stored);
    EXPECT_EQ(core::member_of(record, "id_usuario"), stored->id);
    EXPECT_EQ(core::member_of(record, "gameId"), 8);
    // The server learnt the push token with the account.
    EXPECT_EQ(stored->gcm_token, g.game().platform().services().push().token());

    std::optional<Value> reply;
    // Reusing failed is fine here: the assertion above ends the test unless it is still empty.
    social::czoapi_user_get_private_data(
        *caller, [&](Instance&, const Value& r) { reply = r; },
        [&](Instance&, int code, const std::string&, const std::string&) { failed = code; });
    ASSERT_TRUE(g.step_until([&] { return reply || failed; }));
    ASSERT_FALSE(failed) << *failed;
    EXPECT_EQ((*reply)["user"]["id"], stored->id);
    EXPECT_EQ((*reply)["user"]["username"], "Fresh01");
    EXPECT_EQ((*reply)["engine_version"], "3");

    // The locale followed the creation, signed with the new token.
    ASSERT_TRUE(g.step_until(
        [&] { return !g.server().requests_to(FakeServer::api_path("user/set_locale")).empty(); }));
}

TEST(Account, AHashWithAnotherPasswordIsRefused) {
    OnlineGame g;
    // This changes only the game's copy, and it has to happen before the call that builds the
    // hash.
    core::czoapi_globals(g.game())._czoapi_password = "not-the-servers";
    std::optional<int> failed;
    social::czoapi_user_create(
        *g.caller(), "Fresh02", "en", {},
        [&](Instance&, int code, const std::string&, const std::string&) { failed = code; });
    ASSERT_TRUE(g.step_until([&] { return failed.has_value(); }));
    EXPECT_EQ(*failed, 403);
    // A refusal must also leave no account behind.
    EXPECT_FALSE(g.server().user_named("Fresh02"));
}

}  // namespace
}  // namespace lf::test
