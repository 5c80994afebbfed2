#pragma once
// The web-API operations of song leaderboards and tournaments.
#include "social/czoapi_user.h"

namespace lf::social {

inline constexpr int kScoreLimit = 100;

// Keeps the caller in llamaranking while that holds no instance.
void czoapi_score_get(Instance& self, const Value& song, const Value& difficulty, const Value& sort,
                      bool ascending, RequestOk ok, RequestError error);
// Always carries the player's api_token, even the empty text.
void czoapi_score_send(Instance& self, const Value& song, const Value& difficulty,
                       const Value& name, const Value& score, bool replace, const Value& user_id,
                       RequestOk ok, RequestError error);

void czoapi_tournament_get_active(Instance& self, RequestOk ok, RequestError error);
void czoapi_tournament_get_history(Instance& self, const Value& page, RequestOk ok,
                                   RequestError error);
void czoapi_tournament_send_score(Instance& self, const Value& tournament, const Value& score,
                                  RequestOk ok, RequestError error);

}  // namespace lf::social
