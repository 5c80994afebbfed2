/*
 * Each button passes its click on as a user event to another object, and does nothing when that
 * object is gone.
 */
#include "ui/kit_buttons.h"

#include "engine/game.h"

namespace lf::ui {

void obj_confirm::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
}

void obj_confirm::on_click() {
    if (auto* target = cualsigo.get()) target->event_user(11);
}

void obj_cruz::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
}

void obj_cruz::on_step() {
    // Set again every step, so the button follows a target whose depth changes.
    if (auto* target = cual.get()) depth = target->depth - 1;
}

void obj_cruz::on_click() {
    if (auto* target = cual.get()) target->event_user(10);
}

void obj_volver_nuevo::on_click() {
    if (auto back = world().first_named("obj_back")) back->event_user(8);
}

}  // namespace lf::ui
