#pragma once
// The game's modal message box: a notice with OK, or a question with OK and Cancel that calls
// back into its asker. The creator sets the fields right after making it; the buttons come a
// quarter second later. OK of a question fires the asker's alarm 0 (no_grande 0) or 1 on the
// next frame and runs queEjecuto; Cancel runs only queEjecutoCuandoCancelo. Both run in the
// asker, or in the box when the asker is gone.
#include <string>

#include "engine/callback.h"
#include "ui/button.h"
#include "ui/overlay.h"

namespace lf::ui {

inline constexpr double kMessageBoxDepth = -15600;
inline constexpr double kMessageBoxY = 300;

class obj_scr_mensaje : public Instance, public OverlayHolder {
  public:
    LF_OBJECT(obj_scr_mensaje)
    void on_create() override;
    void on_alarm(int index) override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    std::string txt;
    int soy_yes = 0;
    Ref<Instance> cual_pregunta;
    int no_grande = 1;
    Callback<> queEjecuto, queEjecutoCuandoCancelo;
    Ref<Instance> boton_ok, boton_no;
    int unavez = 0;

  protected:
    virtual void draw_message();

  private:
    void make_buttons();
    void answer_ok();
    void answer_cancel();
    void close();
    void run_in_asker(const Callback<>& script);
};

// The box whose text reads "under construction" unless the creator gives another.
class obj_mensaje_construccion : public obj_scr_mensaje {
  public:
    LF_OBJECT(obj_mensaje_construccion)
    void on_create() override;

  protected:
    void draw_message() override;
};

// The box's OK and Cancel: confirmatory screen buttons that follow their box and press
// without asking the gate.
class obj_scr_mensaje_boton : public obj_parent_botones {
  public:
    void on_create() override;
    void on_step() override;
    void left_pressed(bool playSound = true) override;

    Ref<obj_scr_mensaje> box;

  protected:
    void press();
    virtual double place_x(const obj_scr_mensaje& b) const = 0;
};

class obj_scr_mensaje_ok : public obj_scr_mensaje_boton {
  public:
    LF_OBJECT(obj_scr_mensaje_ok)
    void on_create() override;
    void on_step() override;
    void on_click() override;

  private:
    double place_x(const obj_scr_mensaje& b) const override;
};

class obj_scr_mensaje_no : public obj_scr_mensaje_boton {
  public:
    LF_OBJECT(obj_scr_mensaje_no)
    void on_create() override;
    void on_click() override;

  private:
    double place_x(const obj_scr_mensaje& b) const override;
};

}  // namespace lf::ui
