#pragma once
// The tournament values stored per player: registration, claimed prizes, the pending-prize
// counter and the player's placings. Keys carry the tournament id and the player's id as text.
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::compete {

// The player's `id_usuario` as text ("" before the account exists).
std::string user_id_text(Game& game);
std::string registered_key(Game& game, const std::string& tournament);
std::string claimed_key(Game& game, const std::string& tournament);
std::string pending_prizes_key(Game& game);
inline constexpr const char* kWelcomeShownKey = "tuto_menu_torneos";

// "chequear" returns the pending-prize counter; "sumar" and "restar" change it by one, store
// and return it; any other operation returns nothing.
std::optional<long long> scr_check_notificaciones(Game& game, const std::string& operation);

// A whole number from an item member (a number or a text of digits); none otherwise.
std::optional<long long> whole_member(const Value& record, const std::string& key);
// A place as the cards and standings draw it. "#" starts a new line in our text drawing, so
// the place shows as its bare figure.
std::string shown_place(long long place);
// A tournament name as shown: Spanish names on a Spanish device.
std::string shown_name(Game& game, const std::string& name);

}  // namespace lf::compete
