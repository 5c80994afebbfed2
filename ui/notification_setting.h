#pragma once
// The notification setting of the configuration screen: a title, a line of text and an on/off
// switch. Turning it on needs the system's permission to post notifications: while that is not
// granted a tap asks for it and leaves the setting off, so a later tap turns it on. The value is
// stored as "config_notificaciones"; pushes are received and listed whatever it says.
#include <string>

#include "ui/button.h"

namespace lf::ui {

class obj_config_notific : public obj_parent_botones {
  public:
    LF_OBJECT(obj_config_notific)
    void on_create() override;
    void on_click() override;
    void on_draw() override;

    int activo = 0;  // the switch's frame: 1 on
    std::string titulo, descripcion;

  private:
    bool may_turn_on();
    void store(int value);
};

}  // namespace lf::ui
