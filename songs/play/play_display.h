#pragma once
// The play display in its least form: the lives bars, the multiplier badges and the time left.
// Their own work adds the artwork's animations, the score and combo labels and the lane bars.
#include "engine/instance.h"

namespace lf::songs {

// The frame is the lives amount; the last frame is full.
class obj_barra_vidas : public Instance {
  public:
    LF_OBJECT(obj_barra_vidas)
    void on_create() override;
    double last_frame() const;
};
class obj_barra_vidasp2 : public obj_barra_vidas {
  public:
    LF_OBJECT(obj_barra_vidasp2)
};

// Frames 0 to 5 show x1, x2, x3, x4, x6, x8.
class obj_multiplicador : public Instance {
  public:
    LF_OBJECT(obj_multiplicador)
    void on_create() override;
};
class obj_multiplicadorp2 : public obj_multiplicador {
  public:
    LF_OBJECT(obj_multiplicadorp2)
};

// The time left of the song as "0M:SS".
class obj_tiemporestante : public Instance {
  public:
    LF_OBJECT(obj_tiemporestante)
    void on_draw_gui() override;
    void on_draw() override {}
    bool on_screen_layer() const override { return true; }
    void start(double seconds);

    double segundos = 0;
    bool empezo = false;
    bool fin = false;
};

// The lives bar of a player, or null.
Ref<obj_barra_vidas> lives_bar(Game& game, bool player2);

}  // namespace lf::songs
