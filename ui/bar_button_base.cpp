/*
 * Gives bar elements their shared behaviour and keeps one tab selected among the bottom ones.
 * Creation enters each element in a list held by obj_back, and selection walks that list to clear
 * the other tabs before marking its own. The list holds references that may outlive their
 * instances, so bar_elements drops the dead ones whenever it is read.
 */
#include "ui/bar_button_base.h"

#include <algorithm>

#include "core/tween.h"
#include "engine/game.h"
#include "ui/back_controller.h"

namespace lf::ui {

namespace {

constexpr double kBounceFrom = 0.8, kBounceSeconds = 0.15;

}  // namespace

void obj_parent_boton_interfaz::on_create() {
    obj_parent_botones::on_create();
    if (depth == 0) depth = kBarElementDepth;
    if (world().room_name() == "room_inicio") image_xscale = image_yscale = 0;
    new_object_ui(*this);
}

void obj_parent_boton_interfaz::on_room_start() {
    if (arriba) y = yy;
    // Made on the home room and gone from it before the pop-in began: it would stay invisible
    // and out of reach everywhere else.
    if (world().room_name() != "room_inicio" && image_xscale == 0 && image_yscale == 0)
        image_xscale = image_yscale = escalaBoton;
}

void obj_parent_boton_interfaz::on_click() {
    if (abajo) ui_select_button(*this);
    image_xscale = image_yscale = escalaBoton;
    if (auto shop = world().first_named("obj_shop_menu")) shop->event_user(0);
}

void ui_unselect_button(obj_parent_boton_interfaz& element) {
    // Only a tab that was really selected is reported, so clearing all the others during a
    // selection cannot overwrite the remembered tab with one that was idle.
    if (element.selected)
        if (auto bar = element.world().first_named("obj_interfaz").as<obj_parent_boton_interfaz>())
            bar->remember_left_tab(element);
    element.image_index = 0;
    element.selected = false;
}

void ui_select_button(obj_parent_boton_interfaz& element) {
    // The loop runs over a copy of the list. The abajo test leaves top-bar elements alone, and the
    // element itself is skipped so that it is not remembered as the tab just left.
    for (auto& other : bar_elements(element.game()))
        if (other->abajo && other.get() != &element) ui_unselect_button(*other);
    core::create_animation(
        element, kBounceSeconds,
        {"image_yscale", kBounceFrom * element.escalaBoton, element.escalaBoton});
    element.image_index = 1;
    element.selected = true;
}

void new_object_ui(obj_parent_boton_interfaz& element) {
    element.interfazButton = true;
    element.mostrar = true;
    element.selected = false;
    element.click_gui = 1;
    // Without the controller the flags above are still set, but the element stays out of
    // bar_elements; so obj_back must exist first. Existing entries are not checked: call this once
    // per element.
    if (obj_back* back = back_state(element.game()).back.get())
        back->objetos_interfaz.push_back(element.ref());
}

std::vector<Ref<obj_parent_boton_interfaz>> bar_elements(Game& game) {
    std::vector<Ref<obj_parent_boton_interfaz>> out;
    obj_back* back = back_state(game).back.get();
    if (!back) return out;
    auto& registry = back->objetos_interfaz;
    std::erase_if(registry, [](const Ref<Instance>& r) { return !r.exists(); });
    // Entries of another type are left out of the result but stay in the registry.
    for (const Ref<Instance>& r : registry)
        if (auto e = r.as<obj_parent_boton_interfaz>()) out.push_back(e);
    return out;
}

}  // namespace lf::ui
