/*
 * Looks the name up and assigns the index only when found.
 */
#include "ui/use_sprite.h"

#include "engine/game.h"

namespace lf::ui {

void use_sprite(Instance& self, const char* name) {
    if (auto spr = self.game().sprites().find(name)) self.sprite_index = *spr;
}

}  // namespace lf::ui
