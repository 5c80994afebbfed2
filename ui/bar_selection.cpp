/*
 * Keeps one bottom tab selected by clearing the others before marking the new one, and tells the
 * bar controller which tab was left.
 */
#include "ui/bar_selection.h"

#include "core/tween.h"
#include "engine/game.h"
#include "ui/bar_button_base.h"
#include "ui/interface_bar.h"

namespace lf::ui {

namespace {

constexpr double kBounceFrom = 0.8, kBounceSeconds = 0.15;

}  // namespace

void ui_unselect_button(obj_parent_boton_interfaz& element) {
    // Only a button that was really selected is recorded; otherwise clearing the idle tabs would
    // overwrite previousSelected.
    if (element.selected)
        if (auto bar = element.world().first<obj_interfaz>())
            bar->previousSelected = element.ref<obj_parent_boton_interfaz>();
    element.image_index = 0;
    element.selected = false;
}

void ui_select_button(obj_parent_boton_interfaz& element) {
    // The element itself is skipped, so tapping the current tab again leaves previousSelected as
    // it was.
    for (auto& other : bar_elements(element.game()))
        if (other->abajo && other.get() != &element) ui_unselect_button(*other);
    core::create_animation(
        element, kBounceSeconds,
        {"image_yscale", kBounceFrom * element.escalaBoton, element.escalaBoton});
    element.image_index = 1;
    element.selected = true;
}

void bar_family_click(obj_parent_boton_interfaz& element) {
    if (element.abajo) ui_select_button(element);
    element.image_xscale = element.image_yscale = element.escalaBoton;
    if (auto shop = element.world().first_named("obj_shop_menu")) shop->event_user(0);
}

}  // namespace lf::ui
