// Friends: requests, answers and removal; the pushes the other side receives.
#include "tests/support/fake_server/api.h"
#include "tests/support/fake_server/views.h"

namespace lf {

namespace {

// The body text is appended straight to the user name, so callers pass it with a leading space.
Value friend_push(const std::string& type, const User& from, const std::string& body) {
    return Value{{"ntf_type", type},
                 {"username", from.username},
                 {"sender_id", std::to_string(from.id)},
                 {"Title", "Friends"},
                 {"Body", from.username + body}};
}

}  // namespace

// A number is an id; a text is a user name first, then an id when it is all digits.
User& Api::friend_target(const Params& params) {
    const Value& raw = params.has("id") ? params.values().at("id") : Value();
    User* user = nullptr;
    // The name lookup comes first, so a user named "42" is found before the user with id 42.
    if (raw.is_string()) user = state_.by_name(raw.get<std::string>());
    if (!user) {
        if (auto id = whole_from(raw)) user = state_.by_id(*id);
    }
    if (!user) throw ApiError(404, "no such user");
    return *user;
}

// Each check throws before anything is stored, so a refused call leaves no request and sends no
// push.
Reply Api::friend_add(Call& call) {
    User& me = *call.caller;
    User& other = friend_target(call.params);
    if (other.id == me.id) throw ApiError(400, "cannot befriend yourself");
    if (state_.are_friends(me.id, other.id)) throw ApiError(409, "already friends");
    // Both directions are checked: if B has already asked A, A cannot open a second request and
    // has to answer the one from B.
    if (state_.has_request(me.id, other.id) || state_.has_request(other.id, me.id))
        throw ApiError(409, "a request is already open");
    state_.requests.push_back({me.id, other.id});
    state_.push_to(other.id, friend_push("friendship.received", me, " sent you a friend request"));
    return Reply{200, Value{{"recipient_id", other.id}}};
}

// "id" is the user who sent the request, not the caller, so a sender cannot accept a request on
// the other side's behalf. The push goes back to that sender.
Reply Api::friend_accept(Call& call) {
    User& me = *call.caller;
    std::int64_t from = call.params.whole("id");
    if (!state_.has_request(from, me.id)) throw ApiError(404, "no open request from that user");
    state_.make_friends(from, me.id);
    state_.push_to(from, friend_push("friendship.accepted", me, " accepted your friend request"));
    return Reply{200, Value{{"friend_id", from}}};
}

// Looks for the request in the same direction as accept, from "id" to the caller. No push is sent,
// so the sender is not notified here.
Reply Api::friend_deny(Call& call) {
    if (!state_.remove_request(call.params.whole("id"), call.caller->id))
        throw ApiError(404, "no open request from that user");
    return Reply{};
}

// Removes a friend or withdraws the caller's own open request; 422 when neither exists.
Reply Api::friend_unfriend(Call& call) {
    std::int64_t other = call.params.whole("id");
    bool removed = state_.unfriend(call.caller->id, other);
    // The call stands left of the || so that it runs even when a friendship was removed; swapped,
    // it would be skipped and an open request would stay.
    removed = state_.remove_request(call.caller->id, other) || removed;
    if (!removed) throw ApiError(422, "no friendship or request with that user");
    return Reply{};
}

Reply Api::friend_list(Call& call) {
    Value friends = Value::array();
    for (const auto& [a, b] : state_.friendships) {
        // A friendship is one pair with the caller on either side: for caller 3, the pairs (3, 8)
        // and (5, 3) list users 8 and 5.
        if (a != call.caller->id && b != call.caller->id) continue;
        // An id that no longer resolves to a user is left out of the list instead of failing the
        // call.
        if (User* user = state_.by_id(a == call.caller->id ? b : a))
            friends.push_back(user_map(state_, *user, call.caller->id));
    }
    return Reply{200, Value{{"friends", std::move(friends)}}};
}

}  // namespace lf
