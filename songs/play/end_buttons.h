#pragma once
// The end screen's buttons: play the song again, or go on to the home screen (the tournaments
// screen after a tournament play); the home button goes the same way under its own title.
#include "ui/button.h"

namespace lf::songs {

class obj_boton_restart_fin : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_restart_fin)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;
    bool clicked = false;
};

class obj_continuar : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_continuar)
    void on_create() override;
    void on_click() override;
};

class obj_volver_inicio : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_volver_inicio)
    void on_create() override;
    void on_click() override;
};

}  // namespace lf::songs
