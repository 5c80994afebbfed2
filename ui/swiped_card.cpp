/*
 * Gives the cards of a row their shared behaviour: setup, alarms offered to a hook first, and a
 * step that updates visibility and then the drag. A card drags only once its band is set and while
 * no rival is picked.
 */
#include "ui/swiped_card.h"

#include "core/core_globals.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

bool set(const std::optional<Value>& v) {
    // A stored JSON null counts as not set, the same as an empty optional.
    return v && !v->is_null();
}

}  // namespace

bool rival_picked(Game& game) {
    const core::DuelState& duel = core::globals(game).duel;
    return set(duel.id_enemigo) && set(duel.nombre_enemigo);
}

CardHooks& card_hooks(Game& game) {
    return game.state<CardHooks>();
}

void obj_parent_lista::on_alarm(int index) {
    // A hook that returns true keeps the alarm from the base; no hook or false passes it on.
    if (auto& hook = card_hooks(game()).alarm; hook && hook(*this, index)) return;
    obj_parent_botones::on_alarm(index);
}

void obj_parent_lista::on_create() {
    obj_parent_botones::on_create();
    isButton = false;
    cantidad = 0;
    minY.reset();
    maxY.reset();
}

void obj_parent_lista::card_create(double above, double below) {
    // Named with its class on purpose: a virtual call would reach the derived on_create(), which
    // calls card_create() again without end. The band comes after it because on_create() clears
    // it.
    obj_parent_lista::on_create();
    minY = above;
    maxY = below;
}

void obj_parent_lista::setVars(const Value& record) {
    userData = record;
    info_cargada = true;
}

void obj_parent_lista::on_step() {
    // Runs before the early return, so visibility stays current while the rows are held still.
    if (mi_view) scr_visible_segun_view(*this, *mi_view, evento_user);
    if (!minY || !maxY || rival_picked(game())) return;
    drag.cantidad = cantidad;
    drag.nro_boton = nro_boton;
    scr_move_horizontal(*this, drag, *minY, *maxY);
}

}  // namespace lf::ui
