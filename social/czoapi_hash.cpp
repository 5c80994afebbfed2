/*
 * Builds the request hashes; the public functions differ only in which two values they put first.
 */
#include "social/czoapi_hash.h"

#include "core/czoapi_transport.h"
#include "core/request_encoding.h"
#include "platform/files/md5.h"

namespace lf::social {

namespace {

// The order is part of the result: game 7 and name "Ana" hash "7Ana" followed by the password, so
// swapped arguments give another hash.
std::string hashed(Game& game, const Value& first, const Value& second) {
    return md5_hex(core::value_text(first) + core::value_text(second) +
                   core::czoapi_globals(game)._czoapi_password);
}

}  // namespace

std::string hash_user_create(Game& game, const Value& game_id, const Value& username) {
    return hashed(game, game_id, username);
}

std::string hash_user_update(Game& game, const Value& game_id, const Value& user_id) {
    return hashed(game, game_id, user_id);
}

std::string hash_score(Game& game, const Value& name, const Value& score) {
    return hashed(game, name, score);
}

}  // namespace lf::social
