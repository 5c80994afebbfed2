#pragma once
// The base of the title-bar buttons: a click goes to the button's target room. The Back key
// clicks every one present.
#include <string>

#include "ui/button.h"

namespace lf::ui {

class obj_parent_boton_titulos : public obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_boton_titulos)
    void on_click() override {
        if (!roomGoTo.empty()) world().room_goto(roomGoTo);
    }

    std::string texto = "Volver";
    std::string roomGoTo = "room_inicio";
};

}  // namespace lf::ui
