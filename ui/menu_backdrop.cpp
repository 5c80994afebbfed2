/*
 * Supplies the menu picture for the "Background" layer, either in a new layer for a room
 * definition or in the layer of the open room.
 */
#include "ui/menu_backdrop.h"

#include "engine/game.h"

namespace lf::ui {

namespace {

constexpr double kBackgroundDepth = 10000;

std::optional<LayerBackground> picture(Game& game) {
    auto spr = game.sprites().find("spr_fondo_menu");
    if (!spr) return std::nullopt;
    return LayerBackground{.sprite = *spr, .stretch = true};
}

}  // namespace

Layer menu_backdrop(Game& game) {
    Layer background;
    background.name = "Background";
    background.depth = kBackgroundDepth;
    background.background = picture(game);
    return background;
}

void set_menu_backdrop(Game& game) {
    World& w = game.world();
    const int layer = w.layer_index("Background");
    auto bg = picture(game);
    // Without the sprite the layer keeps the background it had, and a negative index must not
    // reach the array.
    if (!bg || layer < 0) return;
    w.layers()[layer].background = bg;
}

}  // namespace lf::ui
