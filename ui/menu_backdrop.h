#pragma once
// The menu screens' backdrop: the game's menu picture, stretched over the "Background" layer.
#include "engine/room.h"

namespace lf::ui {

// The "Background" layer of a room being defined, with the picture once its sprite is loaded.
Layer menu_backdrop(Game& game);
// The open room's "Background" layer takes the picture; a room without one is left alone.
void set_menu_backdrop(Game& game);

}  // namespace lf::ui
