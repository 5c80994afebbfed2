#pragma once
// The background creation of the player's server account: sent at a room start while the
// player has none and the device is online, retried under a suffixed name when the name is
// taken right after a working request, and given up when the record already holds a token.
#include <string>

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

// Sends the creation under the record's name, as the web-API controller; offline nothing.
void create_custom_user(Game& game);
// The creation's error callback: the suffixed retry or giving up on a 422.
void callbackErrorCreateUser(Instance& self, int code, const std::string& title,
                             const std::string& detail);
// The language sent with the creation and the locale that follows it.
std::string account_locale(Game& game);

}  // namespace lf::social
