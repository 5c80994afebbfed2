#pragma once
// The clickable text field: a room button that shows a small title over a value, with a pencil
// when it can be edited. Its click opens the keyboard for it (4 to 15 characters); a new value
// from the keyboard replaces the shown one and enables the screen's save button
// (obj_boton_guardar_cambios, through its field cambios_sin_guardar). `key` names the value for
// the save button.
#include <optional>
#include <string>

#include "ui/button.h"

namespace lf::ui {

class obj_texto_clickeable : public obj_parent_botones {
  public:
    LF_OBJECT(obj_texto_clickeable)
    void on_create() override;
    void on_click() override;
    void on_user_event(int index) override;
    void on_draw() override;

    std::string titulo;
    std::string texto;
    std::optional<std::string> key;
    bool editable = true;
    std::optional<std::string> oldValue;

  private:
    void take_text();
    void mark_save_button();
};

}  // namespace lf::ui
