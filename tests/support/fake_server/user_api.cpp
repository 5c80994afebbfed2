// Accounts: creation, the private sync, public profiles, profile updates.
#include <algorithm>

#include "tests/support/fake_server/api.h"
#include "tests/support/fake_server/views.h"

namespace lf {

namespace {

constexpr std::size_t kMaxTokenBytes = 4096;
constexpr std::size_t kMaxProfileMembers = 32;

// These members carry the request itself, not profile data, so user_update must not store them.
bool reserved_member(const std::string& name) {
    return name == "hash" || name == "id" || name == "game" || name == "api_token";
}

}  // namespace

Reply Api::user_create(Call& call) {
    std::string username = call.params.text("username");
    // The hashed text is the game id followed directly by the name: game 7 and "ana" give "7ana".
    check_hash(call.params, std::to_string(config_.game_id) + username);
    check_name(username);
    // The lookup ignores letter case, so an existing "Ana" also blocks "ana".
    if (state_.by_name(username)) throw ApiError(422, "username taken");
    std::string gcm_token = call.params.text_or("gcm_token", "");
    // All refusals come before create_user, so a rejected request leaves no account behind.
    if (gcm_token.size() > kMaxTokenBytes) throw ApiError(400, "gcm_token too long");
    User& user = state_.create_user(username, "");
    // A long locale is cut to 16 bytes, whereas a long gcm_token is refused.
    user.locale = call.params.text_or("locale", "").substr(0, 16);
    user.gcm_token = gcm_token;
    return Reply{
        200, Value{{"id", user.id}, {"username", user.username}, {"api_token", user.api_token}}};
}

Reply Api::user_private(Call& call) {
    PrivateQuery query;
    query.connected_seconds = call.params.whole_or("connected_seconds", 3600);
    query.connected_limit = call.params.whole_or("connected_limit", 50);
    query.engine_version = config_.engine_version;
    // The count is optional, and it is stored before the reply is built, so the reply already
    // shows the new value.
    if (call.params.has("canciones_completadas"))
        call.caller->songs_completed = call.params.whole("canciones_completadas");
    return Reply{200, private_reply(state_, *call.caller, query)};
}

Reply Api::user_public(Call& call) {
    User* user = state_.by_id(call.params.whole("id"));
    if (!user) throw ApiError(404, "no such user");
    return Reply{200, user_map(state_, *user, call.caller->id)};
}

Reply Api::user_update(Call& call) {
    // The id stays text because the hash is taken over it as sent. It is compared as text too, so
    // "07" does not match user 7.
    std::string id = call.params.text("id");
    check_hash(call.params, std::to_string(config_.game_id) + id);
    if (id != std::to_string(call.caller->id)) throw ApiError(403, "not the signed-in user");
    const Value& members = call.params.values();
    if (members.contains("username")) {
        std::string name = call.params.text("username");
        check_name(name);
        User* holder = state_.by_name(name);
        // The holder may be the caller, which lets a player change only the letter case of their
        // name, such as "ana" to "Ana".
        if (holder && holder->id != call.caller->id) throw ApiError(422, "username taken");
        call.caller->username = name;
    }
    for (const auto& [name, value] : members.items()) {
        if (reserved_member(name) || name == "username") continue;
        // Only new members count against the limit: with 32 stored, an existing one can still be
        // overwritten.
        if (call.caller->data.size() >= kMaxProfileMembers && !call.caller->data.contains(name))
            throw ApiError(400, "too many profile members");
        call.caller->data[name] = value;
    }
    return Reply{200, user_map(state_, *call.caller, call.caller->id)};
}

Reply Api::user_set_locale(Call& call) {
    call.caller->locale = call.params.text("locale").substr(0, 16);
    return Reply{};
}

Reply Api::user_set_gcm_token(Call& call) {
    std::string token = call.params.text("gcm_token");
    if (token.size() > kMaxTokenBytes) throw ApiError(400, "gcm_token too long");
    call.caller->gcm_token = token;
    return Reply{};
}

Reply Api::user_destroy(Call& call) {
    // `call.caller` points at the erased user after this, so nothing below may read it.
    state_.remove_user(call.caller->id);
    return Reply{};
}

Reply Api::user_random(Call& call) {
    std::vector<const User*> others;
    for (const auto& [id, user] : state_.users)
        if (id != call.caller->id) others.push_back(&user);
    // A lone user gets the default reply; this check also keeps the remainder below from dividing
    // by zero.
    if (others.empty()) return Reply{};
    const User* pick = others[state_.rng() % others.size()];
    return Reply{200, user_map(state_, *pick, call.caller->id)};
}

// Accepts the call and records nothing.
Reply Api::notification_read(Call&) {
    return Reply{};
}

}  // namespace lf
