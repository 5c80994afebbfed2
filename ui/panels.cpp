/*
 * Sets up and draws framed panels: panel_create looks up the sprites, on_step hides a panel
 * outside the band, and on_draw adds border and title in the panel's own view.
 */
#include "ui/panels.h"

#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

std::optional<int> sprite_named(Game& g, const char* name) {
    if (!name) return std::nullopt;
    return g.sprites().find(name);
}

}  // namespace

void obj_parent_menues::on_create() {
    idioma = core::IDIOMA(game());
}

void obj_parent_menues::panel_create(const char* sprite, const char* title, const char* border) {
    Game& g = game();
    // A sprite already set on the instance wins over the name given here.
    if (sprite_index < 0) {
        if (auto spr = sprite_named(g, sprite)) sprite_index = *spr;
    }
    // The qualified name matters: a panel's own on_create calls panel_create, so a virtual call
    // here would recurse without end.
    obj_parent_menues::on_create();
    titulo = sprite_named(g, title);
    borde = sprite_named(g, border);
}

void obj_parent_menues::on_step() {
    const double w = sprite_width();
    // At a width of 300, a panel at x -500 gives -200 and is hidden.
    visible = x + w > 0 && x - w < kPanelBand;
}

void obj_parent_menues::on_draw() {
    if (world().view_current != mi_view) return;
    Game& g = game();
    g.draw_self(*this);
    Renderer& r = g.platform().video();
    const int frame = art_frame();
    if (borde)
        r.draw_sprite_ext({*borde, static_cast<double>(frame), x - sprite_width() / 2,
                           y + kPanelBorderY, 1, 1, 0, kWhite, image_alpha});
    if (titulo && image_xscale > kPanelTitleMinScale)
        r.draw_sprite_ext({*titulo, static_cast<double>(frame), x + x_titulo, y + kPanelTitleY, 1,
                           1, 0, kWhite, image_alpha});
}

}  // namespace lf::ui
