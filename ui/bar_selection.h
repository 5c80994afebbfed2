#pragma once
// The bottom bar's tabs: one selected button (frame 1) per screen. Unselecting the selected one
// remembers it in the bar controller as the previous tab, for the shop's close to go back to.
namespace lf::ui {

class obj_parent_boton_interfaz;

void ui_select_button(obj_parent_boton_interfaz& element);
void ui_unselect_button(obj_parent_boton_interfaz& element);

// The bar family's click, run by a member from its own action: a bottom-bar member becomes
// the selected tab, the scales come back to the button's own, and an open shop closes.
void bar_family_click(obj_parent_boton_interfaz& element);

}  // namespace lf::ui
