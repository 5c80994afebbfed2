#pragma once
// The backdrop layer of the social screens: the game's menu picture, stretched.
#include "engine/room.h"

namespace lf::social {

Layer menu_backdrop(Game& game);

}  // namespace lf::social
