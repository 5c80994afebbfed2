// The button base's drawing: sprite, icon, title, text and badge, in the room pass for room
// buttons and on the screen layer for screen buttons.
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/button.h"
#include "ui/gate.h"

namespace lf::ui {

namespace {

Renderer* video(Instance& self) {
    return &self.game().platform().video();
}

// The part takes the button's scale, angle, blend and alpha, so it shrinks, tints and fades
// together with it.
SpriteDraw sprite_of(const Instance& self, int sprite, double frame, double x, double y) {
    return {sprite,
            frame,
            x,
            y,
            self.image_xscale,
            self.image_yscale,
            self.image_angle,
            self.image_blend,
            self.image_alpha};
}

std::optional<int> sprite_named(Game& game, const char* name) {
    return game.sprites().find(name);
}

}  // namespace

void obj_parent_botones::on_draw() {
    if (click_gui == 1) return;
    // A button tied to a view is drawn only in that view's pass; without mi_view it appears in
    // each one.
    if (mi_view && *mi_view != world().view_current) return;
    ownDraw();
}

void obj_parent_botones::on_draw_gui() {
    if (click_gui == 1) ownDrawGui();
}

// The order is the stacking: sprite, icon, title and text, then the badge on top. A button without
// a sprite draws none of them, not even its text.
void obj_parent_botones::ownDraw() {
    if (!mostrar || !visible || sprite_index < 0) return;
    game().draw_self(*this);
    drawIcon();
    drawTextAndTitle();
    drawNotifications();
}

void obj_parent_botones::ownDrawGui() {
    // A view-bound button is left out of the screen layer altogether. At alpha 0.1 or less nothing
    // is drawn, so the faint end of a fade is cut off.
    if (mi_view || !mostrar || !visible || image_alpha <= 0.1 || sprite_index < 0) return;
    core::scr_draw_sprite_scaled(*this);
    drawIcon();
    drawTextAndTitle();
    drawNotifications();
}

void obj_parent_botones::drawTextAndTitle() {
    if (mustDrawTitle && titleParams)
        drawWithParams(*this, *titleParams, number_auxiliar_x, number_auxiliar_y);
    if (mustDrawText && textParams)
        drawWithParams(*this, *textParams, number_auxiliar_x, number_auxiliar_y);
}

void obj_parent_botones::drawIcon(std::optional<double> px, std::optional<double> py) {
    Renderer* r = video(*this);
    if (!mustDrawIcon || !r) return;
    // By default the icon sits 0.4 of the sprite's width left of the centre: x 300 and width 200
    // give 220. number_auxiliar_x and number_auxiliar_y are added to a position passed in as well.
    const double ix = px.value_or(x - 0.4 * sprite_width()) + number_auxiliar_x;
    const double iy = py.value_or(y) + number_auxiliar_y;
    r->draw_sprite_ext(sprite_of(*this, iconSprite, iconSubImage, ix, iy));
}

void obj_parent_botones::drawNotifications() {
    if (!badge_shown(*this)) return;
    Renderer* r = video(*this);
    if (!r) return;
    // A count takes precedence over the plain dot; the dot is drawn only when badge_shown allows a
    // badge and the count is zero or less.
    if (cantidad_notificaciones > 0) {
        const auto badge = sprite_named(game(), "spr_notificacion");
        if (!badge) return;
        // Right of centre and near the top edge: a 120 by 80 sprite at 200, 300 puts the badge at
        // 241, 275. The 11 and 15 are fixed and don't follow the button's scale.
        const double bx = x + sprite_width() / 4 + 11, by = y - sprite_height() / 2 + 15;
        r->draw_sprite_ext(sprite_of(*this, *badge, 0, bx, by));
        // The number is centred on the badge and its scale follows the button's, so both shrink
        // together on a press.
        core::scr_draw_text(*this, std::to_string(cantidad_notificaciones),
                            {.x = bx,
                             .y = by,
                             .colour = kWhite,
                             .font = 0,
                             .halign = 1,
                             .valign = 1,
                             .xscale = 0.43 * image_xscale,
                             .yscale = 0.43 * image_yscale});
        return;
    }
    const auto dot = sprite_named(game(), "spr_circulo");
    const SpriteInfo* info = dot ? game().sprites().get(*dot) : nullptr;
    // Covers both a missing sprite name and a sprite without info, before the height is read
    // below.
    if (!info) return;
    const BoundingBox box = bbox();
    // The dot is pulled in from the box's top right corner by a tenth of its own height on both
    // axes: a dot 40 high moves 4 left and 4 down.
    core::scr_draw_sprite_scaled(*this, box.right - info->height / 10.0,
                                 box.top + info->height / 10.0, *dot);
}

}  // namespace lf::ui
