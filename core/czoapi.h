#pragma once
// obj_czoapi: the persistent web-API controller of room_intro. Its creation opens the request
// layer, the web-API client and the song-pack store and counts the songs; afterwards it hands
// every HTTP reply to the request layer and every push message to the push router, polls the
// push service until the device's token is known, and carries the developer keys W and R
// that make web-API requests fail (only with a hardware keyboard attached).
#include "core/czoapi_object.h"

namespace lf {
class Game;
}

namespace lf::core {

// Registers the controller's game id for the player record.
void register_czoapi_hooks(Game& game);
// Starts polling the push service for the device's token, while the controller exists.
void start_push_token_poll(Game& game);

}  // namespace lf::core
