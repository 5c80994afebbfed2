/*
 * Takes one call to the fake server from its method and path to a reply. The state is settled
 * first, then a fixed table gives the handler and the checks it needs, and the handler runs on a
 * Call holding the parameters and, where a token is required, the signed-in user. Checks report
 * failure by throwing ApiError, which handle turns into an error reply, so a handler can stop at
 * any point without building one. The hash and name checks are not run from the table; a handler
 * has to call them itself.
 */
#include "tests/support/fake_server/api.h"

#include <array>

#include "tests/support/fake_server/md5.h"

namespace lf {

// Method and path must both match exactly, so one path can serve several methods: POST "user"
// creates an account and DELETE "user" removes it. The table is static, so the returned pointer
// stays valid after the call; null means no such endpoint.
const Api::Route* Api::find_route(const std::string& method, const std::string& path) {
    // method, path, needs api_token, checks game, handler
    static constexpr std::array<Route, 25> kRoutes = {{
        {"POST", "user", false, true, &Api::user_create},
        {"GET", "user/private", true, false, &Api::user_private},
        {"GET", "user/public", true, false, &Api::user_public},
        {"PUT", "user/update_userdata", true, true, &Api::user_update},
        {"POST", "user/set_locale", true, false, &Api::user_set_locale},
        {"POST", "user/update_gcm_token", true, false, &Api::user_set_gcm_token},
        {"DELETE", "user", true, false, &Api::user_destroy},
        {"GET", "user/random", true, false, &Api::user_random},
        {"POST", "friend/add", true, false, &Api::friend_add},
        {"POST", "friend/accept", true, false, &Api::friend_accept},
        {"POST", "friend/deny", true, false, &Api::friend_deny},
        {"POST", "friend/unfriend", true, false, &Api::friend_unfriend},
        {"POST", "friend/list", true, false, &Api::friend_list},
        {"POST", "challenge", true, false, &Api::challenge_send},
        {"POST", "challenge/accept", true, false, &Api::challenge_accept},
        {"DELETE", "challenge", true, false, &Api::challenge_delete},
        {"GET", "challenge", true, false, &Api::challenge_get},
        {"POST", "challenge/set_can_delete", true, false, &Api::challenge_set_can_delete},
        {"POST", "confrontation", true, false, &Api::confrontation_score},
        {"GET", "score", false, true, &Api::score_get},
        {"POST", "score", false, true, &Api::score_send},
        {"GET", "tournament", true, false, &Api::tournament_active},
        {"GET", "tournament/history", true, false, &Api::tournament_history},
        {"POST", "tournament", true, false, &Api::tournament_score},
        {"POST", "notification/read", true, false, &Api::notification_read},
    }};
    for (const Route& route : kRoutes)
        if (method == route.method && path == route.path) return &route;
    return nullptr;
}

Reply Api::handle(const std::string& method, const std::string& path, const Value& params) {
    state_.settle();
    const Route* route = find_route(method, path);
    if (!route) return error_reply(404, "no endpoint " + method + " " + path);
    try {
        // Parameters that are not an object are replaced by an empty one, so such a call fails on
        // its missing fields like any other.
        Call call{Params(params.is_object() ? params : Value::object())};
        // The game is checked before the token: on user/update_userdata, which needs both, a wrong
        // game answers 404 even when the token is bad too.
        if (route->game) check_game(call.params);
        // Without this flag caller stays null, so a handler may use it only if its row in the
        // table asks for a token.
        if (route->token) call.caller = &authenticate(call.params);
        return (this->*route->handler)(call);
    } catch (const ApiError& e) {
        return error_reply(e.status, e.what());
    } catch (const std::exception& e) {
        // A fault inside a handler becomes a 500 carrying its text, so the test's client gets a
        // reply to look at and the server keeps running.
        return error_reply(500, std::string("fake server fault: ") + e.what());
    }
}

void Api::check_game(const Params& params) const {
    auto game = whole_from(params.has("game") ? params.values().at("game") : Value());
    // A game that is absent or cannot be read as a number gets the same 404 as a wrong one.
    if (!game || *game != config_.game_id) throw ApiError(404, "unknown game");
}

User& Api::authenticate(const Params& params) {
    User* user = state_.by_token(params.text_or("api_token", ""));
    if (!user) throw ApiError(401, "not signed in");
    // Stamped before the handler runs, so a signed-in call counts as activity even if it is then
    // refused.
    user->last_seen = state_.clock.now();
    return *user;
}

void Api::check_hash(const Params& params, const std::string& input) const {
    // The password is appended after the input, and each handler chooses that input; both sides
    // must join the same fields in the same order or the digests differ.
    if (params.text_or("hash", "") != md5_hex(input + config_.api_password))
        throw ApiError(403, "hash mismatch");
}

void Api::check_name(const std::string& name) {
    // The limit is in bytes, not letters: in UTF-8, 20 letters of two bytes each just fit and 21
    // do not.
    if (name.empty() || name.size() > 40) throw ApiError(400, "a name has 1 to 40 bytes");
    // Read as unsigned, because where char is signed the bytes of accented letters are negative
    // and would fall below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) throw ApiError(400, "a name has no control characters");
}

}  // namespace lf
