/*
 * Sends the friendship requests. Accept, deny and unfriend share send_for_user, which checks the
 * id, records it and ties it to both callbacks; add and list go straight to the transport, because
 * their argument needn't be a user id.
 */
#include "social/czoapi_friend.h"

#include "core/core_globals.h"
#include "core/czoapi_transport.h"

namespace lf::social {

namespace {

void send_for_user(Instance& self, const char* path, const Value& id, UserOk ok, UserError error) {
    const auto user_id = user_id_from(id);
    if (!user_id) {
        // The error callback runs here, before the function returns, so a caller must be ready for
        // it during its own call.
        if (error) error(self, -1, "Invalid user id", "The user id is not a number", -1);
        return;
    }
    // One slot for the whole game: a second request overwrites it. The callbacks therefore get
    // their own copy of the id through bind_user and stay right when requests overlap.
    core::globals(self.game()).user_id_request_actual = *user_id;
    core::czoapi_system_request_send(self, "POST", path, Value{"id", *user_id}, true,
                                     bind_user(std::move(ok), *user_id),
                                     bind_user(std::move(error), *user_id));
}

}  // namespace

// The value skips the number check, since a typed name is valid here.
void czoapi_friend_add(Instance& self, const Value& name_or_id, RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "POST", "friend/add", Value{"id", name_or_id}, true,
                                     std::move(ok), std::move(error));
}

void czoapi_friend_accept(Instance& self, const Value& id, UserOk ok, UserError error) {
    send_for_user(self, "friend/accept", id, std::move(ok), std::move(error));
}

void czoapi_friend_deny(Instance& self, const Value& id, UserOk ok, UserError error) {
    send_for_user(self, "friend/deny", id, std::move(ok), std::move(error));
}

void czoapi_friend_unfriend(Instance& self, const Value& id, UserOk ok, UserError error) {
    send_for_user(self, "friend/unfriend", id, std::move(ok), std::move(error));
}

void czoapi_friend_list(Instance& self, const Value& filter, RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "POST", "friend/list", Value{"filter", filter}, true,
                                     std::move(ok), std::move(error));
}

}  // namespace lf::social
