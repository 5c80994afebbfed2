#pragma once
// The base of the top- and bottom-bar elements. The gate looks for its instances over a touch;
// the bar family gives it its own behaviour.
#include "ui/button.h"

namespace lf::ui {

class obj_parent_boton_interfaz : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_boton_interfaz)
    void on_create() override {
        obj_parent_botones::on_create();
        click_gui = 1;
    }
};

}  // namespace lf::ui
