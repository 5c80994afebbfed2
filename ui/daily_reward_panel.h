#pragma once
// The daily reward panel of the home room: claimable, with its claim button, or claimed, with
// the wait until midnight. It reads the clock and the stored claim when it is made.
#include <string>

#include "ui/button.h"

namespace lf::ui {

class obj_recompensa_diaria;

class obj_recompensa_menu : public Instance {
  public:
    LF_OBJECT(obj_recompensa_menu)
    void on_create() override;
    void on_draw() override;
    // The claim button's click, in the panel's scope: 5 diamonds, once a day.
    void claim();

    std::string text_grande, text_chico;
    std::string resta_horas, resta_minutos;
    bool reclamada = false;
    Ref<obj_recompensa_diaria> boton;

  private:
    void show_claimed();
};

class obj_recompensa_diaria : public obj_parent_botones {
  public:
    LF_OBJECT(obj_recompensa_diaria)
    void on_create() override;
    void on_click() override;

    Ref<obj_recompensa_menu> panel;
};

}  // namespace lf::ui
