#pragma once
// The five friend operations an owner (a card or the profile popup) runs: each puts its text
// on the loading overlay (one hold, released by its callbacks) and sends its request. Also
// their reply and error callbacks, which apply the new state to the user the request was for.
#include <cstdint>
#include <string>

#include "platform/value.h"

namespace lf {
class Instance;
}

namespace lf::social {

// `name_or_id`: a user id, or the typed name or id of the friend search.
void friend_add(Instance& owner, const Value& name_or_id);
void friend_accept(Instance& owner, int64_t id);
void friend_deny(Instance& owner, int64_t id);
void friend_cancel_request(Instance& owner, int64_t id);
// Remove a friend. `loading`: with the overlay text (the profile popup goes without);
// `connected_card`: the recently-connected card's reply, with its longer message.
void friend_remove(Instance& owner, int64_t id, bool loading = true, bool connected_card = false);

void scr_callback_friend_add(Instance& self, const Value& reply);
void scr_callback_friend_accept(Instance& self, const Value& reply, int64_t user_id);
void scr_callback_friend_deny(Instance& self, const Value& reply, int64_t user_id);
void scr_callback_friend_unfriend(Instance& self, const Value& reply, int64_t user_id);
void scr_callback_friend_unfriend_users_conectados(Instance& self, const Value& reply,
                                                   int64_t user_id);
// 422 means the relation is already gone: done. Others leave the state as it was.
void scr_callback_error_unfriend(Instance& self, int code, const std::string& title,
                                 const std::string& detail, int64_t user_id);

}  // namespace lf::social
