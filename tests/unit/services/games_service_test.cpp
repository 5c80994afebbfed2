/*
 * Tests the games service by its replies: a call returns nothing useful itself, and its answer
 * comes as one social event on the shared queue once update has run. The fixture sets the reply
 * delay to zero, so reply() can fetch the answer straight after the call. Saved games are written
 * below a temporary folder, which lets the tests check the disk as well.
 */
#include "platform/services/games_service.h"

#include <gtest/gtest.h>

#include "platform/services/reply_types.h"
#include "platform/services/save_files.h"
#include "temp_dir.h"

namespace lf {
namespace {

class GamesTest : public ::testing::Test {
  protected:
    // sign_in_ok only scripts how a later sign_in call ends, while signed_in sets the state the
    // service starts in.
    GamesService make(bool enabled, bool signed_in = false, bool sign_in_ok = true) {
        GamesServiceOptions o;
        o.save_dir = dir_.path();
        o.enabled = enabled;
        o.signed_in = signed_in;
        o.sign_in_ok = sign_in_ok;
        o.player_name = "Ana";
        o.reply_seconds = 0;
        return GamesService(queue_, o, {});
    }
    // The one reply to the call just made.
    Value reply(GamesService& games) {
        // Must be called once after each request. It empties the queue, so an answer left unread
        // would be counted with the next one and fail the size check.
        games.update(0);
        auto events = test::drain(queue_);
        EXPECT_EQ(events.size(), 1u);
        // The size check above does not stop the test, so an empty queue has to be caught here
        // before events[0] is read.
        if (events.empty()) return Value();
        EXPECT_EQ(events[0].kind, AsyncKind::Social);
        return events[0].data;
    }
    test::TempDir dir_;
    AsyncQueue queue_;
};

TEST_F(GamesTest, DisabledServiceFailsEveryCall) {
    // The player is marked as signed in here, so the failures below can only come from the service
    // being disabled.
    auto games = make(false, true);
    EXPECT_FALSE(games.available());
    games.check_availability();
    auto availability = reply(games);
    EXPECT_EQ(availability["type"], reply::kGamesAvailable);
    EXPECT_EQ(availability["available"], false);
    // Each call is paired with the reply type it must produce: even a refused call answers under
    // its own type, so the game can match the answer to the request.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {reply::kGamesAuthenticated, [&] { games.is_authenticated(); }},
        {reply::kGamesSignIn, [&] { games.sign_in(); }},
        {reply::kGamesPlayer, [&] { games.player_info(); }},
        {reply::kGamesSavedList, [&] { games.saved_games_list(true); }},
        {reply::kGamesSavedOpen, [&] { games.saved_game_open("userData"); }},
        {reply::kGamesSavedCommit, [&] { games.saved_game_commit("userData", "d", "{}"); }},
        {reply::kGamesPicturePath, [&] { games.picture_path(GamesService::kPictureUri); }},
    };
    for (const auto& [type, call] : calls) {
        call();
        auto r = reply(games);
        EXPECT_EQ(r["type"], type);
        EXPECT_EQ(r["success"], false) << type;
    }
    // The refused commit must not have created the service's folder either.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "games_service"));
}

TEST_F(GamesTest, SignInThenCommitListAndOpen) {
    auto games = make(true);
    games.check_availability();
    EXPECT_EQ(reply(games)["available"], true);
    games.is_authenticated();
    auto r = reply(games);
    // Asking for the sign-in state succeeds even when the answer is no; success speaks of the call
    // and isAuthenticated of the player.
    EXPECT_EQ(r["success"], true);
    EXPECT_EQ(r["isAuthenticated"], false);
    games.saved_games_list(true);
    EXPECT_EQ(reply(games)["success"], false) << "saved games need a sign-in";
    games.sign_in();
    EXPECT_EQ(reply(games)["isAuthenticated"], true);

    games.saved_games_list(true);
    r = reply(games);
    EXPECT_EQ(r["success"], true);
    // A signed-in player without saves gets a successful, empty list, not a failure.
    EXPECT_TRUE(r["snapshots"].empty());

    games.saved_game_commit("userData", "User Data", R"({"diamantes":9})");
    EXPECT_EQ(reply(games)["success"], true);
    games.saved_games_list(true);
    r = reply(games);
    ASSERT_EQ(r["snapshots"].size(), 1u);
    EXPECT_EQ(r["snapshots"][0]["uniqueName"], "userData");
    // The owner's name is the player_name set in make().
    EXPECT_EQ(r["snapshots"][0]["owner"]["displayName"], "Ana");

    games.saved_game_open("userData");
    r = reply(games);
    EXPECT_EQ(r["success"], true);
    // The saved text comes back exactly as it was committed, while its description travels in the
    // metadata.
    EXPECT_EQ(r["data"], R"({"diamantes":9})");
    EXPECT_EQ(r["snapshotMetadata"]["description"], "User Data");
    EXPECT_EQ(r["snapshotMetadata"]["owner"]["iconImageUri"], GamesService::kPictureUri);
    // Opening a name that was never committed fails; it does not create an empty save.
    games.saved_game_open("other");
    EXPECT_EQ(reply(games)["success"], false);
}

TEST_F(GamesTest, SavedGameNamesNeverLeaveTheirFolder) {
    auto games = make(true, true);
    // A parent path, an absolute path, a separator, an empty name, a leading dot and a backslash
    // are each refused on commit and on open alike.
    for (auto name : {"../escape", "/abs", "a/b", "", ".hidden", "x\\y"}) {
        games.saved_game_commit(name, "d", "{}");
        EXPECT_EQ(reply(games)["success"], false) << name;
        games.saved_game_open(name);
        EXPECT_EQ(reply(games)["success"], false) << name;
    }
    // From the games_service folder, ../escape would have landed here, one level up.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "escape.json"));
    // One byte over the limit is enough for a commit to be refused.
    games.saved_game_commit("big", "d", std::string(kMaxSavedGameBytes + 1, 'x'));
    EXPECT_EQ(reply(games)["success"], false);
}

TEST_F(GamesTest, SignInCanBeScriptedToFailAndPicturePathIsAFile) {
    auto refused = make(true, false, false);
    refused.sign_in();
    // The failed sign-in still produces its one reply, with isAuthenticated false.
    EXPECT_EQ(reply(refused)["isAuthenticated"], false);

    auto games = make(true, true);
    games.player_info();
    EXPECT_EQ(reply(games)["displayName"], "Ana");
    // Only the service's own picture address is turned into a path; other addresses fail.
    games.picture_path("content://elsewhere");
    EXPECT_EQ(reply(games)["success"], false);
    games.picture_path(GamesService::kPictureUri);
    auto r = reply(games);
    ASSERT_EQ(r["success"], true);
    auto bytes = read_text_file(r["path"].get<std::string>());
    ASSERT_TRUE(bytes.has_value());
    // BM is the signature at the start of a bitmap file, so the path leads to a real picture and
    // not an empty file.
    EXPECT_EQ(bytes->substr(0, 2), "BM");
}

}  // namespace
}  // namespace lf
