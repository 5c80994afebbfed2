/*
 * Builds the account requests and hands each to czoapi_system_request_send with an HTTP method, a
 * path and two callbacks. The pairs travel as one flat array in which names and values alternate,
 * so a value must directly follow its name. Operations on one user first turn the given id into an
 * int64, then bind it to the callbacks, so that a reply still knows its user when other requests
 * have gone out since. Where an operation stops before sending, neither of its callbacks runs.
 */
#include "social/czoapi_user.h"

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/hooks.h"
#include "core/record_member.h"
#include "core/request_encoding.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "social/czoapi_hash.h"

namespace lf::social {

namespace {

constexpr int kConnectedSeconds = 3600;
constexpr int kConnectedLimit = 50;
constexpr size_t kMaxIdDigits = 18;  // fits an int64 whatever the digits

// The second test catches a null that getUserValue itself returned, so the pair goes out with the
// fallback ("" for the token, 0 for the songs) and not with null.
Value user_value_or(Game& game, const std::string& key, const Value& fallback) {
    const Value v = core::getUserValue(game, key, fallback);
    return v.is_null() ? fallback : v;
}

}  // namespace

// The order of the tests matters: is_number_integer is also true for unsigned values, so the range
// test has to come before it. Negative numbers pass, but a text such as "-5" does not, because a
// sign is not a digit.
std::optional<int64_t> user_id_from(const Value& id) {
    // An unsigned number above int64's range would wrap to another id.
    if (id.is_number_unsigned() && id.get<uint64_t>() > INT64_MAX) return std::nullopt;
    if (id.is_number_integer()) return id.get<int64_t>();
    if (id.is_number()) {
        // Only floating-point values get here. Comparing the whole number with the original
        // refuses fractions: 42.0 gives 42, 42.5 gives nothing.
        const double d = id.get<double>();
        const auto whole = core::int64_within(d);
        return whole && static_cast<double>(*whole) == d ? whole : std::nullopt;
    }
    if (!id.is_string()) return std::nullopt;
    const std::string& text = id.get_ref<const std::string&>();
    // These two tests keep std::stoll from throwing: it never sees an empty text, a sign, a blank
    // or more than 18 digits. Leading zeros count towards the length, and "0042" gives 42.
    if (text.empty() || text.size() > kMaxIdDigits) return std::nullopt;
    if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return std::stoll(text);
}

RequestOk bind_user(UserOk ok, int64_t user_id) {
    // An empty callback stays empty. Wrapped in the lambda it would look set, and the call inside
    // would then reach an empty one.
    if (!ok) return {};
    return [ok = std::move(ok), user_id](Instance& self, const Value& reply) {
        ok(self, reply, user_id);
    };
}

RequestError bind_user(UserError error, int64_t user_id) {
    if (!error) return {};
    // The lambda owns the callback and a copy of the id, so both outlive the call that started the
    // request.
    return [error = std::move(error), user_id](Instance& self, int code, const std::string& title,
                                               const std::string& detail) {
        error(self, code, title, detail, user_id);
    };
}

void czoapi_user_create(Instance& self, const std::string& username, const std::string& locale,
                        RequestOk ok, RequestError error) {
    Game& game = self.game();
    // Read once, so that the game pair and the hash are built from the same number; the username
    // likewise goes unchanged into both.
    const int game_id = core::czoapi_system_get_game_id(game);
    Value pairs = {"game",      game_id,
                   "username",  username,
                   "locale",    locale,
                   "gcm_token", user_value_or(game, "_gcm_token", ""),
                   "hash",      hash_user_create(game, game_id, username)};
    // Of the requests in this file, this alone passes false before the callbacks; the others pass
    // true.
    core::czoapi_system_request_send(self, "POST", "user", std::move(pairs), false, std::move(ok),
                                     std::move(error));
}

void czoapi_user_get_private_data(Instance& self, RequestOk ok, RequestError error) {
    Value pairs = {"connected_seconds",     kConnectedSeconds,
                   "connected_limit",       kConnectedLimit,
                   "canciones_completadas", user_value_or(self.game(), "canciones_completadas", 0)};
    core::czoapi_system_request_send(self, "GET", "user/private", std::move(pairs), true,
                                     std::move(ok), std::move(error));
}

void czoapi_user_get_public_data(Instance& self, const Value& id, UserOk ok, UserError error) {
    Game& game = self.game();
    const auto user_id = user_id_from(id);
    // An id that cannot be converted ends here with the native message, and the caller hears
    // nothing through its callbacks.
    if (!user_id) {
        game.platform().device().dialogs().show_message(
            "este caracter no puede pasarse a numerico");
        return;
    }
    // Each call overwrites this global, so with two requests under way it holds the later id. The
    // callbacks therefore rely on the bound id.
    core::globals(game).user_id_request_actual = *user_id;
    core::czoapi_system_request_send(self, "GET", "user/public", Value{"id", *user_id}, true,
                                     bind_user(std::move(ok), *user_id),
                                     bind_user(std::move(error), *user_id));
}

void czoapi_user_update_data(Instance& self, const Value& record, RequestOk ok,
                             RequestError error) {
    Game& game = self.game();
    // A null, a text or an array counts as nothing to send, just like an object without members.
    if (!record.is_object() || record.empty()) {
        if (auto& release = core::hooks(game).scr_descargar) release(game);
        return;
    }
    const int game_id = core::czoapi_system_get_game_id(game);
    // One read serves both the hash and the id pair, so the two agree. The game number goes as
    // text here, whereas czoapi_user_create sends it as a number.
    const Value user_id = core::getUserValue(game, "id_usuario");
    Value pairs = {"hash", hash_user_update(game, game_id, user_id),
                   "id",   core::value_text(user_id),
                   "game", std::to_string(game_id)};
    // For a record {"a": 1} the array ends in "a", 1 after the three fixed pairs. Names are not
    // compared with those, so a member called id would appear a second time.
    for (const auto& [name, value] : record.items()) {
        pairs.push_back(name);
        pairs.push_back(value);
    }
    core::czoapi_system_request_send(self, "PUT", "user/update_userdata", std::move(pairs), true,
                                     std::move(ok), std::move(error));
}

void czoapi_user_set_locale(Instance& self, const std::string& locale, RequestOk ok,
                            RequestError error) {
    // With a text as first element the braces make a two-element array, not an object: a locale
    // "es" gives ["locale", "es"].
    core::czoapi_system_request_send(self, "POST", "user/set_locale", Value{"locale", locale}, true,
                                     std::move(ok), std::move(error));
}

void czoapi_user_set_gcm_token(Instance& self, const Value& token, RequestOk ok,
                               RequestError error) {
    core::czoapi_system_request_send(self, "POST", "user/update_gcm_token",
                                     Value{"gcm_token", token}, true, std::move(ok),
                                     std::move(error));
}

void czoapi_user_destroy(Instance& self, RequestOk ok, RequestError error) {
    // The path is the same as in czoapi_user_create and only the method tells the two apart. The
    // empty array means no pairs, so no user id is among them.
    core::czoapi_system_request_send(self, "DELETE", "user", Value::array(), true, std::move(ok),
                                     std::move(error));
}

void czoapi_user_get_random_data(Instance& self, RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "GET", "user/random", Value::array(), true,
                                     std::move(ok), std::move(error));
}

void czoapi_notification_read(Instance& self, const Value& notifications, RequestOk ok,
                              RequestError error) {
    // The notifications stay one element even when they are a list: [3, 4] gives ["notifications",
    // [3, 4]], which keeps names and values alternating.
    core::czoapi_system_request_send(self, "POST", "notification/read",
                                     Value{"notifications", notifications}, true, std::move(ok),
                                     std::move(error));
}

}  // namespace lf::social
