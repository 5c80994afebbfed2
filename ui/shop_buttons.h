#pragma once
// The two ways into the shop from the bars: the shop button of the bottom bar, whose click (user
// event 10) opens it, also fired by the plus button beside the counters and by the song-unlock
// buttons; those set a notice first when the player lacks diamonds or stars.
#include <string>

#include "ui/bar_button_base.h"

namespace lf::ui {

class obj_boton_shop : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_boton_shop)
    void on_create() override;
    void on_click() override;
    void on_draw_gui() override;
    void visit_fields(FieldVisitor& v) override;

    std::string texto;
    bool aviso_estrellas = false;
    bool aviso_diamantes = false;

  private:
    void show_notices();
};

class obj_shop_add_more : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_shop_add_more)
    void on_create() override;
    void on_click() override;
};

// Whether the shop may open now: no text entry and no shop open.
bool shop_can_open(Game& game);

}  // namespace lf::ui
