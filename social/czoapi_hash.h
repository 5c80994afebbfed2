#pragma once
// The request hashes of the web API: MD5 over the UTF-8 bytes of a concatenation ending in
// the shared API password, as 32 lower-case hex digits; numbers enter as their decimal text.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::social {

// POST "user": game id, then the requested user name.
std::string hash_user_create(Game& game, const Value& game_id, const Value& username);
// PUT "user/update_userdata": game id, then the player's user id.
std::string hash_user_update(Game& game, const Value& game_id, const Value& user_id);
// POST "score": the name sent, then the score sent.
std::string hash_score(Game& game, const Value& name, const Value& score);

// A flag as the API takes it: "1" or "0".
inline const char* flag_text(bool flag) {
    return flag ? "1" : "0";
}

}  // namespace lf::social
