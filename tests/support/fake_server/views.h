#pragma once
// The JSON maps the server answers with, built from its records.
#include <cstdint>
#include <string>

#include "tests/support/fake_server/server_state.h"

namespace lf {

// {id, username, wins, total, tournaments{win_1, win_2, win_3, total}, canciones_completadas,
//  has_friend_request_from_me}: the last one says whether `viewer` has an open request to them.
Value user_map(const ServerState& state, const User& user, std::int64_t viewer);
Value challenge_map(const ServerState& state, const Challenge& challenge);

struct PrivateQuery {
    std::int64_t connected_seconds = 3600;
    std::int64_t connected_limit = 50;
    std::string engine_version = "3";
};
Value private_reply(const ServerState& state, const User& caller, const PrivateQuery& query);

// A tournament as the lists show it, seen by `viewer`; standings capped at 100 rows.
Value tournament_item(const ServerState& state, const Tournament& t, std::int64_t viewer);

}  // namespace lf
