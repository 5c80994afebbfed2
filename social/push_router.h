#pragma once
// Push messages into the game: the router the web-API controller calls for every push event,
// and the remote handler that turns a game-server push into a notification. Push values are
// texts; the challenge numbers must be whole numbers, and a push with one that is not is
// dropped. A custom message's stars and diamonds are granted once per message id.
#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

void czoapi_system_push_notification(Instance& controller, const Value& data);
void scr_callback_notification_remote(Instance& controller, const Value& data);

// The router goes into the web-API controller's push hook, the list's read into the bell.
void register_notification_hooks(Game& game);

}  // namespace lf::social
