/*
 * Gives the avatar its online dot and passes the challenged user on through the game-wide duel
 * state; a sprite name that is not found leaves the sprite field as it was.
 */
#include "social/profile_popup_buttons.h"

#include "core/core_globals.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/canvas.h"

namespace lf::social {

namespace {

constexpr double kDuelLabelScale = 0.6;
constexpr int kDuelDepth = -60;

}  // namespace

void obj_avatar_estadisticas::on_create() {
    obj_avatar_parent::on_create();
    if (auto dot = game().sprites().find("spr_estado_usuario_grande")) statusSprite = *dot;
    drawAvatarStatus = true;
}

void obj_boton_popup_nuevo_duelo::on_create() {
    if (auto sprite = game().sprites().find("spr_boton_verde")) sprite_index = *sprite;
    obj_parent_botones::on_create();
    depth = kDuelDepth;
    ui::TextParams& label = activeText();
    label._text = core::getTranslate(game(), "desafiar", "Challenge!");
    label._colorText = kWhite;
    label._xscale = label._yscale = kDuelLabelScale;
    label._font = 0;
}

void obj_boton_popup_nuevo_duelo::on_click() {
    core::DuelState& duel = core::globals(game()).duel;
    // The rival is read from userData at the moment of the click, so userData must be filled in
    // before a tap; both values are stored before the room change.
    duel.id_enemigo = core::member_of(userData, "id_usuario");
    duel.nombre_enemigo = core::member_of(userData, "username");
    world().room_goto("room_online");
}

}  // namespace lf::social
