/*
 * Leads from a friend card to a duel set-up. The button only sets an alarm on the card it follows;
 * start_duel_against then opens the panel through the registered hook and names the rival.
 */
#include "social/online_duel.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "social/online_avatar.h"
#include "social/user_records.h"
#include "ui/follower.h"
#include "ui/swiped_card.h"
#include "ui/use_sprite.h"

namespace lf::social {

namespace {

constexpr double kFriendAvatarScale = 0.75;  // the friend card is the smallest

}  // namespace

OnlineHooks& online_hooks(Game& game) {
    return game.state<OnlineHooks>();
}

void obj_boton_nuevo_duelo::on_create() {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_icon_new_duel");
}

void obj_boton_nuevo_duelo::on_click() {
    if (cualsigo) cualsigo->alarm[kCardDuelAlarm] = 1;
}

void make_friend_card_parts(ui::obj_parent_lista& card) {
    ui::scr_crear_y_seguir<obj_boton_nuevo_duelo>(card.x + 35, card.y - 20, card, card.depth - 1);
    make_card_avatar(card, card.x - 32, card.y - 23, kFriendAvatarScale);
}

void start_duel_against(ui::obj_parent_lista& card, int64_t id) {
    Game& game = card.game();
    // An empty std::function throws when called, so a missing hook gives a warning, and the rival
    // is still set.
    if (auto& prepare = online_hooks(game).prepararDuelo)
        prepare(game);
    else
        core::print(game, 2, "online screen: no duel set-up registered");
    // Written after the hook has run, so the panel's set-up cannot overwrite the rival.
    core::DuelState& duel = core::globals(game).duel;
    duel.id_enemigo = Value(id);
    duel.nombre_enemigo = Value(text_member(card.userData, "username"));
}

}  // namespace lf::social
