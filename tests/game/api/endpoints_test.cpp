// Every live web-API operation against the fake server: method, path, the exact pairs, where
// the token goes and the hashes, each answered with its ok callback.
#include <gtest/gtest.h>

#include "core/core_globals.h"
#include "online_game.h"
#include "platform/files/md5.h"
#include "social/czoapi_challenge.h"
#include "social/czoapi_friend.h"
#include "social/czoapi_score.h"
#include "social/czoapi_user.h"

namespace lf::test {
namespace {

using social::RequestError;
using social::RequestOk;

// The users and the tournament are filled in before the first step, the challenge and
// confrontation from replies along the way. Those two stay JSON values, so an id goes back out
// with the type the server gave it.
struct Ids {
    int64_t me = 0, rival = 0, third = 0, fourth = 0, tournament = 0;
    Value challenge, confrontation;
};

// One row of the operation table. The test runs prepare, then call, then compares the request with
// pairs, and runs keep last.
struct Step {
    const char* name;
    const char* method;
    const char* path;
    // When true, expect_pairs adds api_token to the end of a JSON body. GET rows spell the token
    // out in their text whatever this says.
    bool token;
    // Expected, in order, api_token left out; for GET the exact query text, api_token in.
    std::function<Value(const Ids&)> pairs;
    // Starts the operation and returns before the reply comes, which is why the callbacks are
    // handed in by the test loop.
    std::function<void(Instance&, Ids&, RequestOk, RequestError)> call;
    // Runs after the comparison, so a row's pairs see the ids its call used, not those from its
    // own reply.
    std::function<void(Ids&, const Value&)> keep = {};  // reads ids from the reply
    // Runs before the request log is cleared, so what it sends is not counted against the row.
    std::function<void(OnlineGame&, Ids&)> prepare = {};
};

// Some operations hand their callbacks an extra id at the end. Dropping it lets every row share
// the plain callback types. The callback is captured by copy because it is called frames later,
// when this function has long returned.
social::UserOk bind_ok(RequestOk ok) {
    return [ok](Instance& self, const Value& reply, int64_t) { ok(self, reply); };
}

social::UserError bind_error(RequestError error) {
    return [error](Instance& self, int code, const std::string& title, const std::string& detail,
                   int64_t) { error(self, code, title, detail); };
}

// The rival challenges the player, through the game signed in as the rival for a moment.
void rival_challenges_me(OnlineGame& g, Ids& d) {
    // Both players share one game, so the rival's request is signed by swapping the token in the
    // record. It is put back only after the reply, and the steps that follow depend on that.
    auto& record = core::globals(g.game()).userData;
    record["api_token"] = "tok-rival";
    Value sent;
    social::czoapi_challenge_send(*g.caller(), d.me, "3", "1", "10", "20",
                                  [&](Instance&, const Value& r) { sent = r; }, {});
    // Null means no answer yet. The error callback is empty, so a refused challenge shows up as
    // this wait running out.
    ASSERT_TRUE(g.step_until([&] { return !sent.is_null(); }));
    // Replaces the id of the challenge that the earlier delete step removed.
    d.challenge = sent["id"];
    record["api_token"] = "tok-me";
}

// The password goes after the text with nothing in between: user_update for a player with id 5
// hashes "85" followed by kPassword.
std::string md5_of(const std::string& text) {
    return md5_hex(text + kPassword);
}

// The rows run in order against one server and build on each other, so moving one can break later
// ones. The challenge rows use the id kept by challenge_send until challenge_delete. Then
// challenge_accept gets a new challenge and keeps the confrontation that the next row scores. The
// account is destroyed last because the other rows need it.
std::vector<Step> steps() {
    using namespace social;
    // Copied into the lambdas that use it, since they outlive this function in the returned
    // vector.
    const auto s = [](int64_t n) { return std::to_string(n); };
    return {
        {"user_private", "GET", "user/private", true,
         [](const Ids&) {
             return "connected_seconds=3600&connected_limit=50&canciones_completadas=0&"
                    "api_token=tok-me";
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_user_get_private_data(i, ok, e);
         }},
        {"user_public", "GET", "user/public", true,
         [s](const Ids& d) { return "id=" + s(d.rival) + "&api_token=tok-me"; },
         [s](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_user_get_public_data(i, s(d.rival), bind_ok(ok), bind_error(e));
         }},
        {"user_update", "PUT", "user/update_userdata", true,
         [s](const Ids& d) {
             // The hash covers the game number and the id, not the name. The name is split in two
             // literals because a hex escape takes every hex digit after it, so an "e1" straight
             // after \xa9 would be read as part of the escape.
             return Value{{"hash", md5_of("8" + s(d.me))},
                          {"id", s(d.me)},
                          {"game", "8"},
                          {"username",
                           "Ren\xc3\xa9"
                           "e1"}};
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             // The id passed here is 1, yet the request is expected to carry the signed-in
             // player's id: the operation replaces what the caller gives.
             czoapi_user_update_data(i,
                                     {{"username",
                                       "Ren\xc3\xa9"
                                       "e1"},
                                      {"id", 1}},
                                     ok, e);
         }},
        {"set_locale", "POST", "user/set_locale", true,
         [](const Ids&) {
             return Value{{"locale", "es"}};
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_user_set_locale(i, "es", ok, e);
         }},
        {"set_gcm", "POST", "user/update_gcm_token", true,
         [](const Ids&) {
             return Value{{"gcm_token", "push-new"}};
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_user_set_gcm_token(i, "push-new", ok, e);
         }},
        {"user_random", "GET", "user/random", true, [](const Ids&) { return "api_token=tok-me"; },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_user_get_random_data(i, ok, e);
         }},
        {"friend_add", "POST", "friend/add", true,
         [](const Ids&) {
             // Despite its key, the pair carries a name when the friend is asked by name.
             return Value{{"id", "Rival"}};
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_friend_add(i, "Rival", ok, e);
         }},
        {"friend_accept", "POST", "friend/accept", true,
         [](const Ids& d) {
             return Value{{"id", d.third}};
         },
         [s](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             // The id goes in as text but must reach the server as a number, as the pairs above
             // show. The comparison tells 7 from "7".
             czoapi_friend_accept(i, s(d.third), bind_ok(ok), bind_error(e));
         }},
        {"friend_deny", "POST", "friend/deny", true,
         [](const Ids& d) {
             return Value{{"id", d.fourth}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_friend_deny(i, d.fourth, bind_ok(ok), bind_error(e));
         }},
        {"friend_unfriend", "POST", "friend/unfriend", true,
         [](const Ids& d) {
             return Value{{"id", d.rival}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             // The rival has not accepted the request sent by friend_add, so this withdraws a
             // pending request and does not end a friendship.
             czoapi_friend_unfriend(i, d.rival, bind_ok(ok), bind_error(e));
         }},
        {"friend_list", "POST", "friend/list", true,
         [](const Ids&) {
             return Value{{"filter", "all"}};
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_friend_list(i, "all", ok, e);
         }},
        {"challenge_send", "POST", "challenge", true,
         [s](const Ids& d) {
             // These values stay strings on the wire, as the operation was given them, unlike the
             // numeric ids of the friend rows.
             return Value{{"id", s(d.rival)},
                          {"songs", "1"},
                          {"difficulties", "2"},
                          {"diamonds_min", "10"},
                          {"diamonds_max", "20"}};
         },
         [s](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_challenge_send(i, s(d.rival), "1", "2", "10", "20", ok, e);
         },
         [](Ids& d, const Value& r) { d.challenge = r["id"]; }},
        {"challenge_can_delete", "POST", "challenge/set_can_delete", true,
         [](const Ids& d) {
             return Value{{"challenge", d.challenge}, {"can_delete", "1"}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             // The flag true is sent as the string "1", not as a JSON boolean.
             czoapi_challenge_set_can_delete(i, d.challenge, true, ok, e);
         }},
        {"challenge_list", "GET", "challenge", true,
         [](const Ids& d) { return "challenge=" + d.challenge.dump() + "&api_token=tok-me"; },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             // A numeric id appears in the query as bare digits: 12 gives
             // challenge=12&api_token=tok-me.
             czoapi_challenge_list(i, d.challenge, ok, e);
         }},
        {"challenge_delete", "DELETE", "challenge", true,
         [](const Ids& d) {
             // A DELETE carries its pairs in a JSON body like a POST; only GET uses the query.
             return Value{{"challenge", d.challenge}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_challenge_delete(i, d.challenge, ok, e);
         }},
        {"challenge_accept", "POST", "challenge/accept", true,
         [](const Ids& d) {
             // The stake of 10 is the lower end of the 10 to 20 range the rival offered in
             // prepare.
             return Value{{"challenge", d.challenge}, {"diamonds", 10}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_challenge_accept(i, d.challenge, 10, ok, e);
         },
         [](Ids& d, const Value& r) { d.confrontation = r["confrontations"][0]["id"]; },
         rival_challenges_me},
        {"confrontation", "POST", "confrontation", true,
         [](const Ids& d) {
             return Value{{"confrontation", d.confrontation}, {"score", 5000}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_confrontation_send_score(i, d.confrontation, 5000, ok, e);
         }},
        {"score_get", "GET", "score", false,
         [](const Ids&) { return "game=8&song=1&difficulty=2&sort=score&order=desc&limit=100"; },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             // The false argument comes out as order=desc. The game number and the limit are added
             // by the operation.
             czoapi_score_get(i, 1, 2, "score", false, ok, e);
         }},
        {"score_send", "POST", "score", false,
         [](const Ids& d) {
             // The token flag is false because this row lists api_token itself. The hash is a
             // literal, so it also checks the hashing without going through md5_of.
             return Value{{"game", 8},
                          {"song", 1},
                          {"difficulty", 2},
                          {"name",
                           "Ren\xc3\xa9"
                           "e1"},
                          {"id", d.me},
                          {"score", 12345},
                          {"replace", "1"},
                          // md5 of the UTF-8 bytes of "Renée1" + "12345" + the password
                          {"hash", "6d91ce08326e53f7b0a31176eb61ecce"},
                          {"api_token", "tok-me"}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_score_send(i, 1, 2,
                               "Ren\xc3\xa9"
                               "e1",
                               12345, true, d.me, ok, e);
         }},
        {"tournament_active", "GET", "tournament", true,
         [](const Ids&) { return "api_token=tok-me"; },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_tournament_get_active(i, ok, e);
         }},
        {"tournament_history", "GET", "tournament/history", true,
         [](const Ids&) { return "page=1&api_token=tok-me"; },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_tournament_get_history(i, 1, ok, e);
         }},
        {"tournament_score", "POST", "tournament", true,
         [](const Ids& d) {
             // The score comes first in the body although the call takes the tournament first.
             // Order counts, since the comparison is made on the dumped text.
             return Value{{"score", 777}, {"tournament", d.tournament}};
         },
         [](Instance& i, Ids& d, RequestOk ok, RequestError e) {
             czoapi_tournament_send_score(i, d.tournament, 777, ok, e);
         }},
        {"notification_read", "POST", "notification/read", true,
         [](const Ids&) {
             // The two ids travel as one string with the bar in it, not as an array.
             return Value{{"notifications", "1|2"}};
         },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) {
             czoapi_notification_read(i, "1|2", ok, e);
         }},
        {"user_destroy", "DELETE", "user", true, [](const Ids&) { return Value::object(); },
         [](Instance& i, Ids&, RequestOk ok, RequestError e) { czoapi_user_destroy(i, ok, e); }},
    };
}

// The pairs as they reached the server: a GET query as its exact text, a JSON body with its
// types and order (the token last).
void expect_pairs(const LoggedRequest& got, const Value& expected, bool token, bool get,
                  const char* name) {
    // The expected text already holds the token, so the token flag is not looked at for a GET.
    if (get) {
        EXPECT_EQ(got.query, expected.get<std::string>()) << name;
        return;
    }
    // Works on a copy so the token can be appended: {"locale":"es"} becomes
    // {"locale":"es","api_token":"tok-me"}. Parsing and dumping the body evens out its spacing but
    // keeps types and order.
    Value want = expected;
    if (token) want["api_token"] = "tok-me";
    EXPECT_EQ(Value::parse(got.body).dump(), want.dump()) << name;
}

TEST(Endpoints, EveryOperationRoundTripsWithItsPairsTokenAndHash) {
    OnlineGame g;
    FakeServer& server = g.server();
    Ids d;
    d.me = server.add_user("Me", "tok-me");
    d.rival = server.add_user("Rival", "tok-rival");
    d.third = server.add_user("Third", "tok-third");
    d.fourth = server.add_user("Fourth", "tok-fourth");
    // The accept and deny rows each use up one pending request, so they need two different
    // senders.
    server.add_friend_request(d.third, d.me);
    server.add_friend_request(d.fourth, d.me);
    d.tournament = server.add_tournament({});
    auto& record = core::globals(g.game()).userData;
    // The identity is written after these frames, so it replaces whatever they left in the record.
    g.game().run_frames(3);
    record["api_token"] = "tok-me";
    record["id_usuario"] = d.me;
    auto caller = g.caller();
    for (const Step& step : steps()) {
        if (step.prepare) step.prepare(g, d);
        // Drops requests made by prepare or by earlier steps, so that exactly one can be demanded
        // below.
        server.clear_requests();
        // Fresh for each step; a leftover reply would end the next wait at once.
        std::optional<Value> reply;
        std::optional<int> failed;
        step.call(
            *caller, d, [&](Instance&, const Value& r) { reply = r; },
            [&](Instance&, int code, const std::string&, const std::string&) { failed = code; });
        ASSERT_TRUE(g.step_until([&] { return reply || failed; })) << step.name;
        // Does not stop the test, so the request is still compared and shows what was sent when
        // the server refused it.
        EXPECT_FALSE(failed) << step.name << " answered " << failed.value_or(0);
        auto got = server.requests_to(FakeServer::api_path(step.path));
        // Must stop the test on a mismatch, because got[0] is read next.
        ASSERT_EQ(got.size(), 1u) << step.name;
        EXPECT_EQ(got[0].method, step.method) << step.name;
        const bool get = std::string(step.method) == "GET";
        expect_pairs(got[0], step.pairs(d), step.token, get, step.name);
        // After a failure there is no reply, and the ids stay as they were.
        if (reply && step.keep) step.keep(d, *reply);
    }
}

}  // namespace
}  // namespace lf::test
