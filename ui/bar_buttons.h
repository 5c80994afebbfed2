#pragma once
// The bars' buttons. Bottom bar: home, play (the song list), online and tournaments, each the
// selected tab on its own screen; home on the home room and play on the song list scroll their
// screen back to the top instead of reloading it. Top bar: friends and the notification bell,
// each with its badge.
#include <functional>

#include "ui/bar_button_base.h"
#include "ui/bar_label.h"

namespace lf::ui {

inline constexpr double kScrollTopSeconds = 0.25;

class obj_boton_home : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_boton_home)
    void on_create() override;
    void on_room_start() override;
    void on_click() override;
    void on_draw_gui() override;
    static BarLabel label();
};

class obj_botonplay : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_botonplay)
    void on_create() override;
    void on_room_start() override;
    void on_click() override;
};

class obj_boton_online : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_boton_online)
    void on_create() override;
    void on_room_start() override;
    void on_click() override;
    void on_draw_gui() override;
    static BarLabel label();
};

class obj_boton_torneos : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_boton_torneos)
    void on_create() override;
    void on_room_start() override;
    void on_click() override;
    void on_draw_gui() override;
    static BarLabel label();
};

// While the testers' under-construction switch is on, friends and tournaments wear a "soon"
// ribbon, and friends shows the under-construction box unless its testers' flag (numpad 0 with
// a hardware keyboard) lets it through.
class obj_boton_amigos : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_boton_amigos)
    void on_create() override;
    void on_step() override;
    void on_room_start() override;
    void on_click() override;
    void on_draw_gui() override;
    static BarLabel label();

    bool probando_room = true;
};

class obj_boton_notificaciones : public obj_parent_boton_interfaz {
  public:
    LF_OBJECT(obj_boton_notificaciones)
    void on_create() override;
    void on_room_start() override;
    void on_click() override;
};

// What the bell needs from the notification list, which registers it.
struct BarHooks {
    std::function<void(Game&)> read_notifications;
};
BarHooks& bar_hooks(Game& game);

}  // namespace lf::ui
