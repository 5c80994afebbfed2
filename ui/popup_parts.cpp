/*
 * Moves and draws the popup parts: the dark band, the list background and the scrolling list
 * views. The band and the background are stretched at draw time from `alto`, so a later change of
 * it shows at the next draw. A list view turns its own drag offset into the y of its view's
 * camera, and the standings list also holds the menu camera for as long as it exists.
 */
#include "ui/popup_parts.h"

#include <algorithm>

#include "engine/game.h"
#include "ui/move_view.h"
#include "ui/popup_view.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr double kBandFadeIn = 0.04, kBandFadeOut = 0.06;

}  // namespace

// [SECTION] the dark band -------------------------------------------------------------------

void obj_oscuro_ranking::on_create() {
    use_sprite(*this, "spr_oscuro_ranking");
    image_alpha = 0;
}

void obj_oscuro_ranking::on_step() {
    if (fading) {
        image_alpha -= kBandFadeOut;
        if (image_alpha <= 0) destroy();
    } else if (image_alpha < 1) {
        image_alpha = std::min(1.0, image_alpha + kBandFadeIn);
    }
}

void obj_oscuro_ranking::on_user_event(int index) {
    if (index == 0) destroy();
    if (index == 1) fading = true;
}

void obj_oscuro_ranking::on_draw_gui() {
    const SpriteInfo* info = game().sprites().get(sprite_index);
    if (!info || alto <= 0) return;
    // Scales are target size over sprite size: an `alto` of 300 on a sprite 100 px high gives 3. A
    // missing sprite or an `alto` of 0 has returned above, so nothing is drawn.
    image_xscale = kCanvasWidth / info->width;
    image_yscale = alto / info->height;
    game().draw_self(*this);
}

// [SECTION] pieces and the list background ------------------------------------------------

void PopupPiece::on_draw_gui() {
    draw_through_view(*this, cualview, [this] { game().draw_self(*this); });
}

void obj_listado_ranking::on_create() {
    use_sprite(*this, "spr_listado_ranking");
}

void obj_listado_ranking::on_user_event(int index) {
    if (index == kPopupEndEvent) destroy();
}

void obj_listado_ranking::on_draw_gui() {
    const SpriteInfo* info = game().sprites().get(sprite_index);
    if (info && alto > 0) image_yscale = alto / info->height;
    PopupPiece::on_draw_gui();
}

// [SECTION] the list views --------------------------------------------------------------------

void PopupListView::on_create() {
    // The starting y is the zero point of the scroll; view_top may be replaced afterwards by
    // whoever opens the list.
    drag.yinicial = drag.yfinal = y;
    view_top = y;
}

void PopupListView::on_step() {
    simplePinch_updateViewMenu2(*this, drag);
    // With view_top 200 and a first y of 210, a list now at 180 puts the camera at 200 + (180 -
    // 210) = 170. A view number out of range moves no camera.
    if (cualview >= 0 && cualview < kViewCount)
        world().views[cualview].camera_y = view_top + (y - drag.yinicial);
}

void obj_move_view_rank_torneo::on_create() {
    PopupListView::on_create();
    scr_puedo_mover_view(game(), false);
}

void obj_move_view_rank_torneo::on_destroy() {
    scr_puedo_mover_view(game(), true);
    if (auto cam = world().first<obj_move_view>()) cam->y = 0;
}

}  // namespace lf::ui
