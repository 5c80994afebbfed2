#pragma once
// The web-API operations of the player's account (area "user"). Each sends its pairs through
// czoapi_system_request_send; its callbacks run later in the caller's scope.
#include <cstdint>
#include <optional>
#include <string>

#include "core/request.h"
#include "platform/value.h"

namespace lf::social {

using core::RequestError;
using core::RequestOk;

// Callbacks of operations that act on one user: they also get that user's id, so that
// overlapping requests each apply to their own user.
using UserOk = Callback<const Value&, int64_t>;
using UserError = Callback<int, const std::string&, const std::string&, int64_t>;

// A user id given as a number or as a text of digits only; nothing otherwise.
std::optional<int64_t> user_id_from(const Value& id);

void czoapi_user_create(Instance& self, const std::string& username, const std::string& locale,
                        RequestOk ok, RequestError error);
void czoapi_user_get_private_data(Instance& self, RequestOk ok, RequestError error);
// A text id with other characters than digits shows a native message and sends nothing.
void czoapi_user_get_public_data(Instance& self, const Value& id, UserOk ok, UserError error);
// One pair per member of `record` after hash, id and game; an empty record sends nothing and
// releases one loading hold.
void czoapi_user_update_data(Instance& self, const Value& record, RequestOk ok, RequestError error);
void czoapi_user_set_locale(Instance& self, const std::string& locale, RequestOk ok,
                            RequestError error);
void czoapi_user_set_gcm_token(Instance& self, const Value& token, RequestOk ok,
                               RequestError error);
void czoapi_user_destroy(Instance& self, RequestOk ok, RequestError error);
void czoapi_user_get_random_data(Instance& self, RequestOk ok, RequestError error);
void czoapi_notification_read(Instance& self, const Value& notifications, RequestOk ok,
                              RequestError error);

// Wraps user-id callbacks into the request layer's, with the id bound.
RequestOk bind_user(UserOk ok, int64_t user_id);
RequestError bind_user(UserError error, int64_t user_id);

}  // namespace lf::social
