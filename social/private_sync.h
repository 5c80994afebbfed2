#pragma once
// The start-up sync's two callbacks and what every successful sync ends with. Applying the
// reply's tables to the online screens comes with the full sync; here the title screen gets its
// road: an up-to-date server moves on, an old game asks to update, a failed sync moves on too.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

struct SyncState {
    int go_to_google_play = -1;  // the id of the "update the game?" question, when asked
};
SyncState& sync_state(Game& game);

// False (and the player is asked to update) when the server's version is newer than ours.
bool checkGameVersion(Game& game, const Value& engine_version);
void triggerUserEvents(Game& game);
void scr_callback_user_get_private_data(Instance& self, const Value& reply);
void scr_callback_error_getPrivateData(Instance& self, int code, const std::string& title,
                                       const std::string& detail);
// The title screen's sync: user/private with the two callbacks above.
void register_private_sync_hooks(Game& game);

}  // namespace lf::social
