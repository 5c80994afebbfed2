/*
 * Builds a backmost layer from the menu picture; when the sprite is not found the layer comes back
 * without a picture.
 */
#include "social/menu_backdrop.h"

#include "engine/game.h"

namespace lf::social {

Layer menu_backdrop(Game& game) {
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    if (auto spr = game.sprites().find("spr_fondo_menu")) {
        LayerBackground bg;
        bg.sprite = *spr;
        bg.stretch = true;
        background.background = bg;
    }
    return background;
}

}  // namespace lf::social
