/*
 * Turns each duel operation into one request for the transport. The parameters travel as a flat
 * list in which each name stands directly before its value, and the two callbacks are moved on to
 * the transport. Sending, deleting and listing share the path "challenge" and differ by HTTP
 * method.
 */
#include "social/czoapi_challenge.h"

#include "core/czoapi_transport.h"
#include "social/czoapi_hash.h"

namespace lf::social {

void czoapi_challenge_send(Instance& self, const Value& name_or_id, const Value& songs,
                           const Value& difficulties, const Value& diamonds_min,
                           const Value& diamonds_max, RequestOk ok, RequestError error) {
    // The order matters: a name without its value would shift every pair after it. The values go
    // in as given, with no check here that diamonds_min is at most diamonds_max.
    Value pairs = {"id",         name_or_id,     "songs",      songs,          "difficulties",
                   difficulties, "diamonds_min", diamonds_min, "diamonds_max", diamonds_max};
    core::czoapi_system_request_send(self, "POST", "challenge", std::move(pairs), true,
                                     std::move(ok), std::move(error));
}

// Challenge 42 with 50 diamonds becomes the list "challenge", 42, "diamonds", 50.
void czoapi_challenge_accept(Instance& self, const Value& challenge, const Value& diamonds,
                             RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "POST", "challenge/accept",
                                     Value{"challenge", challenge, "diamonds", diamonds}, true,
                                     std::move(ok), std::move(error));
}

// The method alone tells this from czoapi_challenge_list, which sends the same path and parameter
// with GET.
void czoapi_challenge_delete(Instance& self, const Value& challenge, RequestOk ok,
                             RequestError error) {
    core::czoapi_system_request_send(self, "DELETE", "challenge", Value{"challenge", challenge},
                                     true, std::move(ok), std::move(error));
}

void czoapi_challenge_list(Instance& self, const Value& challenge, RequestOk ok,
                           RequestError error) {
    core::czoapi_system_request_send(self, "GET", "challenge", Value{"challenge", challenge}, true,
                                     std::move(ok), std::move(error));
}

void czoapi_challenge_set_can_delete(Instance& self, const Value& challenge, bool can_delete,
                                     RequestOk ok, RequestError error) {
    // The flag goes out as the text "1" or "0" through flag_text, not as a JSON boolean.
    core::czoapi_system_request_send(
        self, "POST", "challenge/set_can_delete",
        Value{"challenge", challenge, "can_delete", flag_text(can_delete)}, true, std::move(ok),
        std::move(error));
}

// Uses a path of its own, "confrontation", and takes the confrontation's value rather than the
// challenge's.
void czoapi_confrontation_send_score(Instance& self, const Value& confrontation, const Value& score,
                                     RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "POST", "confrontation",
                                     Value{"confrontation", confrontation, "score", score}, true,
                                     std::move(ok), std::move(error));
}

}  // namespace lf::social
