#pragma once
// The pause menu and its buttons: resume (through the 3-2-1), leave for the home screen, or
// play the song again. The last two also serve the game-over panel, where they show frame 1.
#include "engine/instance.h"
#include "ui/button.h"

namespace lf::songs {

inline constexpr double kPauseMenuDepth = -100;
inline constexpr double kRestartDelayFrames = 72;  // 1.2 s

class obj_menu_pausa : public Instance {
  public:
    LF_OBJECT(obj_menu_pausa)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;  // 10: the countdown, and the menu goes
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    // Shrinks away, then starts the countdown.
    void close_and_resume();

  private:
    void make_buttons();
    bool closing_ = false;
};

class obj_boton_resume_pausa : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_resume_pausa)
    void on_create() override;
    void on_click() override;
};

class obj_boton_home_pausa : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_home_pausa)
    void on_create() override;
    void on_click() override;
};

class obj_boton_restart_pausa : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_restart_pausa)
    void on_create() override;
    void on_alarm(int index) override;
    void on_click() override;

    bool una_alarma = false;  // a restart is under way
};

// The exit button and, under it, the restart button, centred on (x, y).
void crear_botones_salida(Game& game, double x, double y, double depth);
// Removes every exit and restart button at once.
void quitar_botones_salida(Game& game);

}  // namespace lf::songs
