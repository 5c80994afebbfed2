#pragma once
// The 3-2-1 on the screen layer: each number shows for a second; at 0 it resumes play when it
// was started to resume (after the pause menu or a revive). The one the play room opens with
// only shows the lead-in, so a pause asked for under it stays on when it ends.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr int kCountFrames = 60;
inline constexpr int kCountFrom = 3;

class obj_conteo : public Instance {
  public:
    LF_OBJECT(obj_conteo)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    void visit_fields(FieldVisitor& visitor) override;

    int cont = kCountFrom;
    double escalaTexto = 4;
    bool reanuda = true;  // resumes play at 0
};

// A countdown that resumes play when it reaches 0.
void crear_conteo_reanudar(Game& game);

}  // namespace lf::songs
