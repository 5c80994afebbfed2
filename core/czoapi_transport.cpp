/*
 * Keeps the web-API client's settings and failure switches in one state per game and sends its
 * requests. czoapi_system_init has to run before the first send, because a request's address is
 * the stored entry point with the path appended. A send adjusts the caller's pairs, first for the
 * switches and then for the token, and hands them to the request layer.
 */
#include "core/czoapi_transport.h"

#include "core/core_globals.h"
#include "core/record_member.h"
#include "engine/game.h"

namespace lf::core {

namespace {

// While a switch is on the server sees an unknown game; the next-request switch is used up
// by whatever request meets it.
void apply_failure_switches(CzoapiGlobals& g, Value& pairs) {
    // The pairs are one flat list, so the loop steps by two to look at names only: "game", 8,
    // "song", 3 becomes "game", "99999999", "song", 3. The next-request switch is cleared even if
    // no "game" pair was found, but stays set while the all-requests switch is on.
    if (!g.fallarNextRequest && !g.fallarTodasRequest) return;
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i] == "game") pairs[i + 1] = kFailedGameId;
    if (!g.fallarTodasRequest) g.fallarNextRequest = false;
}

}  // namespace

CzoapiGlobals& czoapi_globals(Game& game) {
    return game.state<CzoapiGlobals>();
}

void czoapi_system_init(Game& game, const std::string& version, const std::string& base,
                        int game_id, const std::string& password) {
    CzoapiGlobals& g = czoapi_globals(game);
    // The base must end in a slash: ".../api/" with "v2" gives ".../api/v2/".
    g._czoapi_api_entry_point = base + version + "/";
    g._czoapi_game_id = game_id;
    g._czoapi_password = password;
}

const std::string& czoapi_system_get_entry_point(Game& game) {
    return czoapi_globals(game)._czoapi_api_entry_point;
}

int czoapi_system_get_game_id(Game& game) {
    return czoapi_globals(game)._czoapi_game_id;
}

void czoapi_system_set_game_id(Game& game, int id) {
    czoapi_globals(game)._czoapi_game_id = id;
}

bool czoapi_system_request_send(Instance& self, const std::string& method, const std::string& path,
                                Value pairs, bool needs_token, RequestOk ok, RequestError error) {
    Game& game = self.game();
    CzoapiGlobals& g = czoapi_globals(game);
    const std::string url = g._czoapi_api_entry_point + path;
    if (!pairs.is_array()) pairs = Value::array();
    // Runs before the token check, so a request refused for want of a token also uses up the
    // next-request switch.
    apply_failure_switches(g, pairs);
    if (needs_token) {
        const Value token = member_of(globals(game).userData, "api_token");
        if (!token.is_string()) {
            if (error)
                error(self, -1, "User not logged in", "You must be logged to perform this action");
            return false;
        }
        pairs.push_back("api_token");
        pairs.push_back(token);
    }
    request_send(self, method, url, pairs, std::move(ok), std::move(error));
    return true;
}

// The names are listed one by one; the password is not among them, so asking for it gives nothing.
std::optional<Value> czoapi_global_value(Game& game, const std::string& name) {
    const CzoapiGlobals& g = czoapi_globals(game);
    if (name == "cantidad_canciones") return Value(g.cantidad_canciones);
    if (name == "fallarTodasRequest") return Value(g.fallarTodasRequest);
    if (name == "fallarNextRequest") return Value(g.fallarNextRequest);
    if (name == "_czoapi_api_entry_point") return Value(g._czoapi_api_entry_point);
    if (name == "_czoapi_game_id") return Value(g._czoapi_game_id);
    return std::nullopt;
}

}  // namespace lf::core
