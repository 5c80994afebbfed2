#pragma once
// The login controller: loads the player at start-up (user event 1), completes a new
// player's record and counts the session (user event 0), writes the cloud save (alarm 1)
// and takes the social replies of the platform's services for the whole run.
#include "core/user_controller_object.h"

namespace lf {
class Game;
}

namespace lf::core {

// The start-up sequencer's user event that the controller fires once the player is loaded.
inline constexpr int kPlayerLoadedEvent = 0;

// True in the first session: the record's count of earlier sessions is 0.
bool primerSesion(Game& game);

}  // namespace lf::core
