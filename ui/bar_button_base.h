#pragma once
// The base of the top- and bottom-bar elements. Every element registers with obj_back at its
// creation (in the home room at scale 0, so that the bar controller can pop it in), a top-bar
// element goes back to its first place at every room start, a bottom-bar element's click makes
// it the selected tab, and the gate looks for these over a touch. The persistent members guard
// themselves with singleton() before this creation runs.
#include <vector>

#include "ui/button.h"

namespace lf::ui {

inline constexpr double kBarElementDepth = -450;  // placed elements without a depth of their own

class obj_parent_boton_interfaz : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_boton_interfaz)
    void on_create() override;
    void on_room_start() override;
    // The family's click, run by a member from its own action: a bottom-bar member becomes
    // the selected tab, the scales come back to the button's own, and an open shop closes.
    void on_click() override;
    // The bar controller keeps the tab left last; the other members ignore it.
    virtual void remember_left_tab(obj_parent_boton_interfaz& /*left*/) {}

    bool selected = false;
};

// Marks the element as a bar element and appends it to obj_back's registry.
void new_object_ui(obj_parent_boton_interfaz& element);
// The bottom bar's tabs: one selected button (frame 1) per screen. Unselecting the selected
// one has the bar controller remember it as the previous tab, for the shop's close.
void ui_select_button(obj_parent_boton_interfaz& element);
void ui_unselect_button(obj_parent_boton_interfaz& element);
// The registered elements that still exist, in registration order; the registry forgets the
// others as it goes. Empty without obj_back.
std::vector<Ref<obj_parent_boton_interfaz>> bar_elements(Game& game);

}  // namespace lf::ui
