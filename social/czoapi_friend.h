#pragma once
// The web-API operations of friendships (area "friend").
#include "social/czoapi_user.h"

namespace lf::social {

// `name_or_id`: a typed name or a user id, sent as given.
void czoapi_friend_add(Instance& self, const Value& name_or_id, RequestOk ok, RequestError error);
// These three take a user id (a number or a text of digits) and record it in
// user_id_request_actual; the callbacks get it too. Another id sends nothing and reports -1.
void czoapi_friend_accept(Instance& self, const Value& id, UserOk ok, UserError error);
void czoapi_friend_deny(Instance& self, const Value& id, UserOk ok, UserError error);
void czoapi_friend_unfriend(Instance& self, const Value& id, UserOk ok, UserError error);
void czoapi_friend_list(Instance& self, const Value& filter, RequestOk ok, RequestError error);

}  // namespace lf::social
