#pragma once
// The web-API transport: the entry point, game id and shared password of the client, the two
// developer failure switches, and czoapi_system_request_send, the one path every web-API
// operation sends through.
#include <optional>
#include <string>

#include "core/request.h"
#include "engine/ref.h"
#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::core {

inline constexpr const char* kFailedGameId = "99999999";

struct CzoapiGlobals {
    std::string _czoapi_api_entry_point;
    int _czoapi_game_id = 0;
    std::string _czoapi_password;  // only ever mixed into hashes; never sent or logged
    bool fallarTodasRequest = false;
    bool fallarNextRequest = false;
    bool actualizar_en_el_server = false;
    bool underConstruction = false;
    bool isProduction = true;
    int cantidad_canciones = 0;  // the highest song number
    Ref<Instance> llamaranking;  // the instance that asked for a leaderboard
};

CzoapiGlobals& czoapi_globals(Game& game);

void czoapi_system_init(Game& game, const std::string& version, const std::string& base,
                        int game_id, const std::string& password);
const std::string& czoapi_system_get_entry_point(Game& game);
int czoapi_system_get_game_id(Game& game);
void czoapi_system_set_game_id(Game& game, int id);

// Sends pairs (name, value, ...; null counts as empty) to the entry point + path. With
// needs_token the player's api_token is appended last; when the record holds no text token
// the error callback runs at once with -1, nothing is sent and the call returns false.
bool czoapi_system_request_send(Instance& self, const std::string& method, const std::string& path,
                                Value pairs, bool needs_token, RequestOk ok, RequestError error);

// A czoapi global by name, for scripts; nothing when the name is not one of these.
std::optional<Value> czoapi_global_value(Game& game, const std::string& name);

}  // namespace lf::core
