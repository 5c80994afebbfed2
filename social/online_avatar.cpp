/*
 * Makes the avatar of a card in the online rows. The avatar follows its card and takes over the
 * card's user record, from which a tap reads the id of the profile to open.
 */
#include "social/online_avatar.h"

#include "core/record_member.h"
#include "engine/game.h"
#include "social/profile_popup.h"
#include "ui/follower.h"
#include "ui/swiped_card.h"

namespace lf::social {

namespace {

constexpr int kRowsView = 1;

}  // namespace

void obj_avatar_amigos::on_create() {
    if (auto sprite = game().sprites().find("spr_avatar_generico_chico")) sprite_index = *sprite;
    obj_avatar_parent::on_create();
    // Set after the base on_create, so these values stand over its own.
    depth = kRowAvatarDepth;
    drawAvatarStatus = true;
    mi_view = kRowsView;
}

void obj_avatar_amigos::on_click() {
    scr_mostrar_info_usuario(game(), core::member_of(userData, "id_usuario"));
}

void make_card_avatar(ui::obj_parent_lista& card, double x, double y, double scale) {
    auto avatar = ui::scr_crear_y_seguir<obj_avatar_amigos>(x, y, card, kRowAvatarDepth);
    if (!avatar) return;
    avatar->userData = card.userData;
    avatar->image_xscale = avatar->image_yscale = scale;
    card.avatar = avatar.as<ui::obj_parent_botones>();
}

}  // namespace lf::social
