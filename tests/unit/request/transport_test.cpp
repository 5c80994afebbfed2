// The web-API transport and controller: entry point, failure switches, the server token, the
// developer keys, the push-token poll and the song count.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/playerprefs.h"
#include "platform/files/secured_map.h"
#include "rig.h"
#include "social/czoapi_score.h"
#include "social/czoapi_user.h"

namespace lf::test {
namespace {

// The outcome of one request. Both callbacks raise calls but only the error one sets code, so
// calls above zero with an empty code means success.
struct Seen {
    int calls = 0;
    std::optional<int> code;
};

// The callback keeps a reference to s, so the Seen must stay alive until the request has been
// answered.
core::RequestError count_error(Seen& s) {
    return [&s](Instance&, int code, const std::string&, const std::string&) {
        ++s.calls;
        s.code = code;
    };
}

core::RequestOk count_ok(Seen& s) {
    return [&s](Instance&, const Value&) { ++s.calls; };
}

// The `game` value of each leaderboard fetch the server received, in order.
std::vector<Value> games_sent(Rig& rig) {
    // A fetch without a game parameter adds a null value instead of being skipped, so the list
    // keeps one entry per request.
    std::vector<Value> out;
    for (const auto& r : rig.received("score"))
        out.push_back(r.params.value("game", Value()));
    return out;
}

TEST(Transport, EntryPointAndGameIdComeFromTheController) {
    Rig rig;
    EXPECT_EQ(core::czoapi_system_get_entry_point(rig.game()), rig.base() + "/api/v2/");
    EXPECT_EQ(core::czoapi_system_get_game_id(rig.game()), 8);
    EXPECT_EQ(rig.controller().GAME_ID, 8);
    EXPECT_TRUE(rig.controller().persistent);
    // Six is the count with no packs installed; the SongCount tests below build on it.
    EXPECT_EQ(core::czoapi_globals(rig.game()).cantidad_canciones, 6);
}

// fallarNextRequest acts on one request and clears itself, while fallarTodasRequest stays on until
// it is cleared by hand. Both send 99999999 in place of the controller's game id, 8.
TEST(Transport, FailureSwitchesReplaceTheGameValue) {
    Rig rig;
    rig.sign_in("tok-a");
    auto caller = rig.make_caller();
    auto& api = core::czoapi_globals(rig.game());
    // Sends one leaderboard fetch and steps until either callback has run, so each fetch is over
    // before the next switch is set.
    auto fetch = [&] {
        Seen s;
        social::czoapi_score_get(*caller, 1, 2, "score", false, count_ok(s), count_error(s));
        EXPECT_TRUE(rig.step_until([&] { return s.calls > 0; }));
        return s;
    };
    auto private_sync = [&] {
        Seen s;
        social::czoapi_user_get_private_data(*caller, count_ok(s), count_error(s));
        EXPECT_TRUE(rig.step_until([&] { return s.calls > 0; }));
    };

    api.fallarNextRequest = true;
    EXPECT_EQ(fetch().code, 404);  // the server knows no game 99999999
    EXPECT_FALSE(api.fallarNextRequest);
    // The switch was used up by the fetch before, so this one carries game 8 again and succeeds
    // without a code.
    EXPECT_EQ(fetch().code, std::nullopt);

    api.fallarNextRequest = true;
    private_sync();  // no game value, yet it uses the switch up
    EXPECT_FALSE(api.fallarNextRequest);
    EXPECT_EQ(rig.received("user/private").back().params.contains("game"), false);

    api.fallarNextRequest = true;
    rig.sign_in(Value());  // refused for want of a token: still uses the switch up
    Seen refused;
    social::czoapi_user_get_private_data(*caller, count_ok(refused), count_error(refused));
    // Checked without stepping a frame: the switch is cleared inside the call itself, even though
    // the call is refused.
    EXPECT_FALSE(api.fallarNextRequest);
    rig.sign_in("tok-a");

    api.fallarTodasRequest = true;
    fetch();
    fetch();
    EXPECT_TRUE(api.fallarTodasRequest);
    api.fallarTodasRequest = false;
    // Five score fetches were made in all: one under the single switch, one plain, two under the
    // lasting switch and this plain one. The private syncs go to another endpoint, so they add
    // nothing to the list compared below.
    fetch();
    // GET values arrive as texts.
    EXPECT_EQ(games_sent(rig), (std::vector<Value>{"99999999", "8", "99999999", "99999999", "8"}));
}

TEST(Transport, TheTokenIsAppendedLastOrTheCallIsRefused) {
    Rig rig;
    auto caller = rig.make_caller();
    const int64_t me = rig.server().add_user("Tokened", "tok-last");

    // Not a text: the error runs before the call returns; nothing is sent.
    rig.sign_in(Value());
    Seen refused;
    const bool sent = core::czoapi_system_request_send(*caller, "GET", "user/random", Value(), true,
                                                       count_ok(refused), count_error(refused));
    EXPECT_FALSE(sent);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_EQ(refused.code, -1);
    // Further frames show that the refusal is not reported a second time and that no delayed
    // request reaches the server.
    rig.game().run_frames(3);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_TRUE(rig.received("user/random").empty());

    // The empty text is sent as it is.
    rig.sign_in("");
    Seen empty;
    social::czoapi_user_get_random_data(*caller, count_ok(empty), count_error(empty));
    ASSERT_TRUE(rig.step_until([&] { return empty.calls > 0; }));
    // A 401 is the server's own answer, unlike the local -1 above, which shows that an empty token
    // does travel.
    EXPECT_EQ(empty.code, 401);
    EXPECT_EQ(rig.received("user/random").back().query, "api_token=");

    rig.sign_in("tok-last");
    Seen get, post;
    social::czoapi_user_get_public_data(*caller, me, {}, {});
    social::czoapi_user_set_locale(*caller, "es", count_ok(post), count_error(post));
    ASSERT_TRUE(rig.step_until([&] { return post.calls > 0; }));
    // The GET was given no callbacks, so there is nothing to wait on for it; two more frames give
    // it some extra time to arrive.
    rig.game().run_frames(2);
    EXPECT_EQ(rig.received("user/public").back().query,
              "id=" + std::to_string(me) + "&api_token=tok-last");
    const Value body = Value::parse(rig.received("user/set_locale").back().body);
    // The texts are compared, not the parsed values, because the order matters: sorted keys would
    // put api_token before locale.
    EXPECT_EQ(body.dump(), R"({"locale":"es","api_token":"tok-last"})");
    EXPECT_EQ(post.code, std::nullopt);
}

// With a keyboard, w toggles the lasting switch and r sets the single one; without one, both keys
// must leave the switches alone.
TEST(Transport, DeveloperKeysActOnlyWithAHardwareKeyboard) {
    for (bool keyboard : {false, true}) {
        Rig rig({std::string("hardware_keyboard_attached=") + (keyboard ? "true" : "false")});
        // The key is held for one frame and released for another, so a second press of the same
        // key counts as new.
        auto press = [&](char c) {
            rig.game().input().key_down(key::of_char(c));
            rig.game().step();
            rig.game().input().key_up(key::of_char(c));
            rig.game().step();
        };
        auto& api = core::czoapi_globals(rig.game());
        press('w');
        press('r');
        EXPECT_EQ(api.fallarTodasRequest, keyboard);
        EXPECT_EQ(api.fallarNextRequest, keyboard);
        // The second w turns the lasting switch off again. In the round without a keyboard it was
        // never on, so the same check holds there.
        press('w');
        EXPECT_FALSE(api.fallarTodasRequest);
    }
}

// Sends secrets along several routes (query values, request bodies, an error reply) and then
// searches every kept log line for them.
TEST(Transport, NoLogLineHoldsATokenOrThePassword) {
    Rig rig;
    const std::string token = "tok-secret-7f3a";
    const int64_t me = rig.server().add_user("Quiet", token);
    rig.sign_in(token);
    auto caller = rig.make_caller();
    Seen a, b, c;
    social::czoapi_user_get_private_data(*caller, count_ok(a), count_error(a));
    social::czoapi_user_set_gcm_token(*caller, "push-secret-99", count_ok(b), count_error(b));
    // The scripted 500 reply repeats the token in its body, which covers the case where the text
    // of a failed answer is logged.
    rig.server().fail_next("user/public", 1, 500, R"({"api_token":")" + token + "\"}");
    social::czoapi_user_get_public_data(*caller, me, {}, {});
    social::czoapi_user_create(*caller, "Newcomer", "en", count_ok(c), count_error(c));
    ASSERT_TRUE(rig.step_until([&] { return a.calls && b.calls && c.calls; }));
    rig.game().run_frames(5);
    // The push service makes this token itself, so it has to be read back before the lines can be
    // searched for it.
    const std::string push_token = rig.game().platform().services().push().token();
    for (const auto& line : rig.lines) {
        for (const std::string& secret :
             {token, std::string("push-secret-99"), push_token, std::string(kPassword)})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // The traces are there, masked.
    const auto masked = std::count_if(rig.lines.begin(), rig.lines.end(), [](const auto& l) {
        return l.find("api_token=***") != std::string::npos;
    });
    // Without this check the test would also pass if nothing were logged at all.
    EXPECT_GE(masked, 2);
}

TEST(PushTokenPoll, StoresTheTokenFromThePushService) {
    Rig rig;
    const std::string token = rig.game().platform().services().push().token();
    auto& record = core::globals(rig.game()).userData;
    // The controller switched the service on; its new-token notice arrives shortly.
    ASSERT_TRUE(rig.step_until([&] { return record["_gcm_token"] == token; }));

    // The token is lost: the poll asks again two seconds after it is armed.
    record["_gcm_token"] = "";
    // The record in memory and the saved preference are both emptied, so the checks below can only
    // pass if the poll fills each of them again.
    core::playerprefs_set(rig.game(), "_gcm_token", "");
    rig.controller().alarm[0] = core::kFirstTokenPollFrames;
    auto polls = [&] {
        // The whole line must match, including the space at its end.
        return std::count(rig.lines.begin(), rig.lines.end(), "DEBUG: Consultando token ");
    };
    // The limit is raised from the default 120 to 200 frames to leave room for the alarm's delay
    // as well as the reply.
    ASSERT_TRUE(rig.step_until([&] { return record["_gcm_token"] == token; }, 200));
    EXPECT_EQ(polls(), 1);
    EXPECT_EQ(core::playerprefs_get(rig.game(), "_gcm_token"), token);
    // 600 frames cover more than three poll periods of 180, so a poll that was still running would
    // have added lines.
    rig.game().run_frames(600);
    EXPECT_EQ(polls(), 1);  // known: the poll has stopped

    // Offline it keeps its rhythm without asking.
    rig.game().platform().device().set_network(false);
    record["_gcm_token"] = "";
    rig.controller().alarm[0] = 1;
    // The alarm is set to 1, so polls fall at about frames 1, 181, 361 and 541 of these 542. That
    // makes four new lines on top of the one counted before.
    rig.game().run_frames(3 * 180 + 2);
    EXPECT_EQ(polls(), 1 + 4);
    EXPECT_EQ(record["_gcm_token"], "");
}

// Writes a pack store signed with the key from the game's own settings, so that a rejected store
// is rejected for its contents and not its signature. It also leaves a _temp folder behind, whose
// removal at start one test checks. The game's platform must already be attached.
void write_store(Game& game, const std::filesystem::path& save_dir, const Value& store) {
    std::filesystem::create_directories(save_dir / "dlc" / "_temp");
    const std::string key = game.platform().settings().get_text("store_secret_key", "");
    ASSERT_TRUE(save_secured_map(save_dir / "dlc" / "dlc_local.json", store, key));
}

TEST(SongCount, FollowsTheInstalledPackDescriptors) {
    Value store = {{"version", 1}, {"dlc", Value::object()}};
    // Packs 7, 8 and 9 have version 1 and count as installed. Pack 10 has version 0 and does not,
    // although a remote version is known, so the result is 6 + 3 = 9.
    for (int n : {7, 8, 9, 10})
        store["dlc"]["musica" + std::to_string(n) + "_dlc"] = {
            {"name", "musica" + std::to_string(n) + "_dlc"},
            {"version", n == 10 ? 0 : 1},
            {"remote_version", 1}};
    std::filesystem::path dir;
    Rig rig({}, [&](Game& g, const std::filesystem::path& save) {
        write_store(g, save, store);
        // The lambda runs inside the Rig constructor, so dir is set before the checks below use
        // it.
        dir = save;
    });
    EXPECT_EQ(core::czoapi_globals(rig.game()).cantidad_canciones, 9);  // three installed
    EXPECT_FALSE(std::filesystem::exists(dir / "dlc" / "_temp"));
    EXPECT_NE(std::find(rig.lines.begin(), rig.lines.end(), "DEBUG: Cantidad canciones: 9 "),
              rig.lines.end());

    // A file that cannot be read as a signed store must not stop the game from starting; the count
    // falls back to 6.
    Rig damaged({}, [](Game&, const std::filesystem::path& save) {
        std::filesystem::create_directories(save / "dlc");
        std::ofstream(save / "dlc" / "dlc_local.json") << "garbage";
    });
    EXPECT_EQ(core::czoapi_globals(damaged.game()).cantidad_canciones, 6);
}

// A signed store whose members have the wrong type is no store: the game starts with none.
TEST(SongCount, AStoreWithWronglyTypedMembersCountsNoPacks) {
    const Value descriptor = {{"name", "musica7_dlc"}, {"version", 1}};
    // One fault per store: a version given as text, a dlc list where an object belongs, and a
    // descriptor whose name is a number and whose version is text.
    const Value stores[] = {
        {{"version", "1"}, {"dlc", {{"musica7_dlc", descriptor}}}},
        {{"version", 1}, {"dlc", Value::array({descriptor})}},
        {{"version", 1}, {"dlc", {{"musica7_dlc", {{"name", 7}, {"version", "1"}}}}}},
    };
    for (const Value& store : stores) {
        Rig rig({},
                [&](Game& g, const std::filesystem::path& save) { write_store(g, save, store); });
        EXPECT_EQ(core::czoapi_globals(rig.game()).cantidad_canciones, 6) << store.dump();
    }
}

}  // namespace
}  // namespace lf::test
