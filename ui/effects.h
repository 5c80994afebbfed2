#pragma once
// Short-lived decorations: the sparkle on the edge of something on screen, the glint that
// sweeps once across another instance's sprite (shown only inside its shape), and the pale
// screen flash. Each removes itself when it is over; a room change removes it too.
#include "engine/instance.h"

namespace lf::ui {

class obj_estrella : public Instance {
  public:
    LF_OBJECT(obj_estrella)
    void on_create() override;
    void on_animation_end() override { destroy(); }
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
};

class obj_destello : public Instance {
  public:
    LF_OBJECT(obj_destello)
    void on_create() override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }
    // Starts the 0.5 s sweep from the target's right edge to its left.
    void animate(Instance& target);

    Ref<Instance> objeto;
};

class obj_flash : public Instance {
  public:
    LF_OBJECT(obj_flash)
    void on_create() override;
    void on_step() override;
    void on_draw() override;
};

// One sparkle on the edge of a randomly chosen instance within view 0; none when there is none.
Ref<obj_estrella> scr_estrella(Game& game);
// A glint across the target.
Ref<obj_destello> fxDestello(Instance& target);
Ref<obj_flash> scr_flash(Game& game);

}  // namespace lf::ui
