/*
 * Sends the leaderboard and tournament requests. The score operations add the game id themselves,
 * and a sent score also carries a hash and the player's token; the tournament operations pass on
 * only what the caller gives. Replies go to the caller's callbacks.
 */
#include "social/czoapi_score.h"

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/record_member.h"
#include "social/czoapi_hash.h"

namespace lf::social {

void czoapi_score_get(Instance& self, const Value& song, const Value& difficulty, const Value& sort,
                      bool ascending, RequestOk ok, RequestError error) {
    Game& game = self.game();
    core::CzoapiGlobals& api = core::czoapi_globals(game);
    // The first caller stays recorded until its instance is gone; a later caller doesn't displace
    // it, though its request is still sent.
    if (!api.llamaranking.exists()) api.llamaranking = self.ref();
    // With ascending false the order goes out as "desc"; the limit is fixed at kScoreLimit.
    Value pairs = {"game",       core::czoapi_system_get_game_id(game),
                   "song",       song,
                   "difficulty", difficulty,
                   "sort",       sort,
                   "order",      ascending ? "asc" : "desc",
                   "limit",      kScoreLimit};
    core::czoapi_system_request_send(self, "GET", "score", std::move(pairs), false, std::move(ok),
                                     std::move(error));
}

void czoapi_score_send(Instance& self, const Value& song, const Value& difficulty,
                       const Value& name, const Value& score, bool replace, const Value& user_id,
                       RequestOk ok, RequestError error) {
    Game& game = self.game();
    // Read at each send, so a token stored since the last one is used.
    const Value token = core::member_of(core::globals(game).userData, "api_token");
    // The hash must cover the same name and score that stand in the list: "Ana" and 1200 hash
    // "Ana1200" plus the password. Changing either value after hashing would break the match.
    Value pairs = {"game",       core::czoapi_system_get_game_id(game),
                   "song",       song,
                   "difficulty", difficulty,
                   "name",       name,
                   "id",         user_id,
                   "score",      score,
                   "replace",    flag_text(replace),
                   "hash",       hash_score(game, name, score),
                   "api_token",  token};
    core::czoapi_system_request_send(self, "POST", "score", std::move(pairs), false, std::move(ok),
                                     std::move(error));
}

// The empty array means a request without parameters of its own.
void czoapi_tournament_get_active(Instance& self, RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "GET", "tournament", Value::array(), true, std::move(ok),
                                     std::move(error));
}

// `page` goes out as given; no range is checked here.
void czoapi_tournament_get_history(Instance& self, const Value& page, RequestOk ok,
                                   RequestError error) {
    core::czoapi_system_request_send(self, "GET", "tournament/history", Value{"page", page}, true,
                                     std::move(ok), std::move(error));
}

// Names the tournament instead of a song, and adds no hash or player name to the score.
void czoapi_tournament_send_score(Instance& self, const Value& tournament, const Value& score,
                                  RequestOk ok, RequestError error) {
    core::czoapi_system_request_send(self, "POST", "tournament",
                                     Value{"score", score, "tournament", tournament}, true,
                                     std::move(ok), std::move(error));
}

}  // namespace lf::social
