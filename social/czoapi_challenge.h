/*
 * Declares calls that return nothing: the outcome of a request comes through `ok` or `error`, run
 * with an instance as their scope.
 */
#pragma once
// The web-API operations of duels: challenges and the scores of their confrontations.
#include "social/czoapi_user.h"

namespace lf::social {

// `songs` and `difficulties` as the caller joins them ("12|3", "2|3").
void czoapi_challenge_send(Instance& self, const Value& name_or_id, const Value& songs,
                           const Value& difficulties, const Value& diamonds_min,
                           const Value& diamonds_max, RequestOk ok, RequestError error);
// `challenge` names the duel and `diamonds` is sent beside it, both unchecked.
void czoapi_challenge_accept(Instance& self, const Value& challenge, const Value& diamonds,
                             RequestOk ok, RequestError error);
void czoapi_challenge_delete(Instance& self, const Value& challenge, RequestOk ok,
                             RequestError error);
// `challenge` is sent as a parameter even when listing.
void czoapi_challenge_list(Instance& self, const Value& challenge, RequestOk ok,
                           RequestError error);
// Pass a plain bool; the conversion to the API's text happens inside.
void czoapi_challenge_set_can_delete(Instance& self, const Value& challenge, bool can_delete,
                                     RequestOk ok, RequestError error);
// `score` is passed on without a range check.
void czoapi_confrontation_send_score(Instance& self, const Value& confrontation, const Value& score,
                                     RequestOk ok, RequestError error);

}  // namespace lf::social
