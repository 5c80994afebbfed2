#pragma once
// The stake controls of the duel set-up: free or diamonds, and the x1, x3 and x8 buttons with
// the marker on the chosen one. They change what the panel shows only: every challenge is
// sent with the game's one wager.
#include <string>

#include "ui/button.h"

namespace lf::compete {

class obj_parent_diamantes : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_parent_diamantes)
    void left_pressed(bool playSound = true) override;
    void on_click() override {}

    int cualsoy = 0;

  protected:
    void stake_create(int value, const char* caption);
};

class obj_diamantes_x0 : public obj_parent_diamantes {
  public:
    LF_OBJECT(obj_diamantes_x0)
    void on_create() override;
};

class obj_diamantes_x1 : public obj_parent_diamantes {
  public:
    LF_OBJECT(obj_diamantes_x1)
    void on_create() override { stake_create(1, "x1"); }
};

// Takes the marker as it is made.
class obj_diamantes_x3 : public obj_parent_diamantes {
  public:
    LF_OBJECT(obj_diamantes_x3)
    void on_create() override;
};

class obj_diamantes_x8 : public obj_parent_diamantes {
  public:
    LF_OBJECT(obj_diamantes_x8)
    void on_create() override { stake_create(8, "x8"); }
};

// The marker under the chosen stake button.
class obj_seleccion_diamantes : public Instance {
  public:
    LF_OBJECT(obj_seleccion_diamantes)
    void on_step() override;
    void on_draw() override;

    Ref<obj_parent_diamantes> cualsigo;
    int cuantos_diamantes = 3;
};

// The two toggles; frame 0 marks the active one.
class obj_jugar_diamantes : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_jugar_diamantes)
    void on_create() override;
    void on_click() override;
};

class obj_jugar_gratis : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_jugar_gratis)
    void on_create() override;
    void on_click() override;
};

// Gives the marker to the x3 button a frame after it is made; a press does nothing.
class obj_vk_cambiar_precio : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_vk_cambiar_precio)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override {}
    void left_pressed(bool) override {}

    std::string estado = "diamantes", cantidad = "3";
};

}  // namespace lf::compete
