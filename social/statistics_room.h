#pragma once
// The statistics screen room_estadisticas: the menu backdrop, its title button back to where
// the player came from, and the profile popup of the user in user_id_request_actual.
#include "engine/room.h"

namespace lf::social {

RoomDef statistics_room();
// The friend state button's view control opens profiles here (done once at start-up).
void register_statistics(Game& game);

}  // namespace lf::social
