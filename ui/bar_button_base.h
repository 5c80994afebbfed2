#pragma once
// The base of the top- and bottom-bar elements. Every element registers with obj_back at its
// creation (in the home room at scale 0, so that the bar controller can pop it in), a top-bar
// element goes back to its first place at every room start, and the gate looks for these over
// a touch. The persistent members guard themselves with singleton() before this creation runs.
#include <vector>

#include "ui/button.h"

namespace lf::ui {

inline constexpr double kBarElementDepth = -450;  // placed elements without a depth of their own

class obj_parent_boton_interfaz : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_boton_interfaz)
    void on_create() override;
    void on_room_start() override;

    bool selected = false;
};

// Marks the element as a bar element and appends it to obj_back's registry.
void new_object_ui(obj_parent_boton_interfaz& element);
// The registered elements that still exist, in registration order; the registry forgets the
// others as it goes. Empty without obj_back.
std::vector<Ref<obj_parent_boton_interfaz>> bar_elements(Game& game);

}  // namespace lf::ui
