#pragma once
// The player's server account as start-up and the title screen see it: whether there is
// one, a generated name for a new player, the login without the games service, leaving the
// title screen and storing the push token.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

// True when the player record's api_token is non-empty text.
bool have_user(Game& game);
// "User" + the last three digits of the Unix time in seconds + a number from 100 to 999.
std::string generateRandomName(Game& game);
// Runs in the login controller's scope; the player is loaded at once (its user event 0).
void loginWithoutGoogle(Instance& controller);
// In room_intro only: the tutorial in the first session, else the home room.
void continueToInicio(Game& game);
void set_gcm_token(Game& game, const Value& token);
void setUserOnline(Game& game, bool flag = false);
// Registers these with start-up.
void register_startup_hooks(Game& game);

}  // namespace lf::social
