#pragma once
// The web API under the entry point "/api/v2/": one handler per endpoint, over the state.
// Not locked: the caller holds the state's lock for the whole call.
#include <cstdint>
#include <string>

#include "tests/support/fake_server/params.h"
#include "tests/support/fake_server/server_state.h"

namespace lf {

struct ApiConfig {
    std::string api_password;  // the shared password mixed into the request hashes
    std::int64_t game_id = 8;
    std::string engine_version = "3";
};

class Api {
  public:
    Api(ServerState& state, ApiConfig config) : state_(state), config_(std::move(config)) {}

    // `path` is relative to the entry point ("user/private"); `params` the call's pairs.
    Reply handle(const std::string& method, const std::string& path, const Value& params);

  private:
    struct Call {
        Params params;
        User* caller = nullptr;  // the signed-in user, on endpoints that need a token
    };
    using Handler = Reply (Api::*)(Call&);
    struct Route {
        const char* method;
        const char* path;
        bool token;
        bool game;
        Handler handler;
    };
    static const Route* find_route(const std::string& method, const std::string& path);

    void check_game(const Params& params) const;
    User& authenticate(const Params& params);
    void check_hash(const Params& params, const std::string& input) const;
    static void check_name(const std::string& name);

    // Accounts (user_api.cpp)
    Reply user_create(Call& call);
    Reply user_private(Call& call);
    Reply user_public(Call& call);
    Reply user_update(Call& call);
    Reply user_set_locale(Call& call);
    Reply user_set_gcm_token(Call& call);
    Reply user_destroy(Call& call);
    Reply user_random(Call& call);
    Reply notification_read(Call& call);
    // Friends (friend_api.cpp)
    Reply friend_add(Call& call);
    Reply friend_accept(Call& call);
    Reply friend_deny(Call& call);
    Reply friend_unfriend(Call& call);
    Reply friend_list(Call& call);
    User& friend_target(const Params& params);
    // Duels (challenge_api.cpp)
    Reply challenge_send(Call& call);
    Reply challenge_accept(Call& call);
    Reply challenge_delete(Call& call);
    Reply challenge_get(Call& call);
    Reply challenge_set_can_delete(Call& call);
    Reply confrontation_score(Call& call);
    Challenge& own_challenge(Call& call);
    void finish_duel(Challenge& challenge);
    // Leaderboards (score_api.cpp)
    Reply score_get(Call& call);
    Reply score_send(Call& call);
    // Tournaments (tournament_api.cpp)
    Reply tournament_active(Call& call);
    Reply tournament_history(Call& call);
    Reply tournament_score(Call& call);

    ServerState& state_;
    ApiConfig config_;
};

}  // namespace lf
