#pragma once
// The user records of every user the game has met in this run (dataUsuarios), built from the
// server's user maps; the player's own id stands for the player record itself. Records are
// updated in place and never removed. Also the lists that each sync rebuilds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

// What each sync rebuilds besides the core's amigos and usuarios_conectados.
struct SocialTables {
    Value array_amigos = Value::array();       // the friends' names, reply order
    Value array_solicitudes = Value::array();  // open requests to the player: {id, username}
    Value desafios = Value::object();          // challenge id to challenge record
    int cantidad_desafios = 0;
    Value desafioStruct;  // the current challenge; null until one is known
    // The display title of a song number, when the catalogue knows it.
    std::function<std::optional<std::string>(Game&, int64_t)> song_title;
};
SocialTables& social_tables(Game& game);

// The player's own id, when the record holds one.
std::optional<int64_t> own_id(Game& game);
bool userExists(Game& game, int64_t id);
// The record of a user; the player record for the own id; null for an unknown id.
Value getUserData(Game& game, int64_t id);
bool isUserConnected(Game& game, int64_t id);
Value getDefaultValue(const Value& record, const std::string& name, const Value& def);
// Builds or updates the record of a user map (members checked one by one) and returns it;
// null, with a log line, for a map without a whole-number id. The override's es_amigo,
// is_connected, solicitud_recibida and userImage replace the computed ones.
Value serverDataToUser(Game& game, const Value& map, const Value& override_ = Value());
// The public-profile reply's ok callback: one hold released; the popup shows the record.
void scr_callback_user_get_public_data(Instance& self, const Value& reply);

// A member as a whole number, when it is one (or a text of digits).
std::optional<int64_t> whole_member(const Value& map, const char* name);
double number_member(const Value& map, const char* name);
std::string text_member(const Value& map, const char* name);
// The first `limit` bytes of a received text, cut between characters.
std::string cut_text(const std::string& text, std::size_t limit);

}  // namespace lf::social
