#pragma once
// The profile-data screen room_datos_usuario: the player's name in an entry field that opens
// the keyboard, the e-mail of the games-service sign-in (read only), and the save button.
#include "engine/room.h"

namespace lf::social {

// Its backdrop is the game's menu picture.
RoomDef profile_room(Game& game);

}  // namespace lf::social
