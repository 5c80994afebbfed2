#pragma once
// The configuration screen the profile drop-down leads to: sharing the game, the links to the
// game's pages, the support ticket and the notification setting, one under the other below its
// title button.
#include "engine/room.h"

namespace lf {
class Game;
}

namespace lf::ui {

RoomDef settings_room();

}  // namespace lf::ui
