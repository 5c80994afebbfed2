#pragma once
// The two controls of the music setting: the switch and the row of the settings list.
#include "ui/button.h"

namespace lf::ui {

// Frame 0 on, frame 1 off; the label sprite sits above and to its left.
class obj_sonido : public obj_parent_botones {
  public:
    LF_OBJECT(obj_sonido)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;
    void on_draw() override;
};

// Shows the setting with the on/off sprite at frame `activo`, a title and a description.
class obj_musica_fondo : public obj_parent_botones {
  public:
    LF_OBJECT(obj_musica_fondo)
    void on_create() override;
    void on_click() override;
    void on_draw() override;
    int activo = 0;
    int sonido = 0;
    std::string titulo, descripcion;
};

}  // namespace lf::ui
