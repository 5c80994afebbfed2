#pragma once
// The 3-2-1 before the music starts, in its least form: it shows the seconds left on the
// driver's music-start timer and goes. Its own work adds the animation and the resume after a
// pause.
#include "engine/instance.h"

namespace lf::songs {

class obj_conteo : public Instance {
  public:
    LF_OBJECT(obj_conteo)
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    int numero = 3;
};

}  // namespace lf::songs
