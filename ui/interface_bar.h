#pragma once
// obj_interfaz: the bottom bar's background and the bars' controller. On the home room it pops
// the registered elements in one after another; on a scrolling screen it slides the top bar up
// and out by at most a seventh of the view as the screen scrolls down, and back as it scrolls
// up, following a glide for 60 frames after the finger lifts; it draws the top bar's band.
#include "ui/bar_button_base.h"

namespace lf::ui {

inline constexpr double kInterfazDepth = -400;  // behind every bar element
inline constexpr int kPopInAlarm = 0;
inline constexpr double kPopInFrames = 15;
inline constexpr double kPopInFirstDelay = 0.5, kPopInStep = 0.05, kPopInSeconds = 0.15;
inline constexpr double kFollowFrames = 60;
inline constexpr double kSlideDeadZone = 2;  // changes of this or less wait to add up

class obj_interfaz : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_interfaz)
    void on_create() override;
    void on_alarm(int index) override;
    void on_end_step() override;
    void on_room_start() override;
    void on_draw_gui() override;
    void visit_fields(FieldVisitor& v) override;
    void remember_left_tab(obj_parent_boton_interfaz& left) override {
        previousSelected = left.ref<obj_parent_boton_interfaz>();
    }

    double dondeY = 0;
    double cantidadYMax = 0;
    double oldCamY = 0, camY = 0;
    double margenMoverCam = kFollowFrames;
    bool useReference = true;
    int colorArriba = 0xFB6405;  // #0564FB
    // The bottom button most recently unselected while selected.
    Ref<obj_parent_boton_interfaz> previousSelected;
    bool siguiendo = false;

  private:
    void pop_in();
    void slide();
};

}  // namespace lf::ui
