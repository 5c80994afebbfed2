#pragma once
// The first room, with start-up's objects in the order they must be made, and the wiring of
// the core into a game.
#include "engine/room.h"

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr const char* kIntroRoom = "room_intro";

RoomDef intro_room();
// Routes the game's log lines through print; call before the first room opens.
void setup_core(Game& game);

}  // namespace lf::core
