#pragma once
// The user/private sync: the version check, the social tables rebuilt from the reply in a
// fixed order, and what every applied sync ends with; also the start-up sync's error road
// (the player goes offline and start-up moves on, with a message).
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::social {

// The profile popup's user event that refreshes it from the player record, sent when a sync
// ends on the statistics screen.
inline constexpr int kProfileRefreshEvent = 1;

struct SyncState {
    int go_to_google_play = -1;  // the id of the "update the game?" question, when asked
};
SyncState& sync_state(Game& game);

// False (and the player is asked to update) when the server's version is newer than ours.
bool checkGameVersion(Game& game, const Value& engine_version);
// Ends every applied sync: the first marks the run synced, the open room is told, the asker
// gets its user event 2 (unless a profile popup is open) and one loading hold is released.
void triggerUserEvents(Instance& self);
void scr_callback_user_get_private_data(Instance& self, const Value& reply);
void scr_callback_error_getPrivateData(Instance& self, int code, const std::string& title,
                                       const std::string& detail);
// The title screen's sync: user/private with the two callbacks above.
void register_private_sync_hooks(Game& game);

}  // namespace lf::social
