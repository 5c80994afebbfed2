#pragma once
// A light that pulses behind what it is given to follow (`cualsigo`): one depth unit behind it,
// on its layer, gone with it. Alarm 9 shrinks it away.
#include "engine/instance.h"

namespace lf::social {

class obj_luz_notificaciones : public Instance {
  public:
    LF_OBJECT(obj_luz_notificaciones)
    void on_create() override;
    void on_end_step() override;
    void on_alarm(int index) override;
    void on_draw() override;
    void on_draw_gui() override;
    bool on_screen_layer() const override;

    Ref<Instance> cualsigo;

  private:
    bool followed_ = false;
};

}  // namespace lf::social
