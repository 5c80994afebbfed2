#pragma once
// What a song shows while it is played: the lives bars, the multiplier badges, the scores and
// the combo, beside the time left (time_left.h). Player 2's objects are mirrored twins.
#include "engine/instance.h"
#include "songs/play/time_left.h"

namespace lf::songs {

// The frame is the lives amount; the last frame is full. User event 0 flashes it after a miss.
class obj_barra_vidas : public Instance {
  public:
    LF_OBJECT(obj_barra_vidas)
    void on_create() override;
    void on_user_event(int index) override;
    void on_alarm(int index) override;
    void on_draw() override;
    double last_frame() const;

    bool mostrar = true;
    int conteo = 0;
};
class obj_barra_vidasp2 : public obj_barra_vidas {
  public:
    LF_OBJECT(obj_barra_vidasp2)
    void on_create() override;
};

// Frames 0 to 5 show x1, x2, x3, x4, x6, x8; the frame never moves on its own.
class obj_multiplicador : public Instance {
  public:
    LF_OBJECT(obj_multiplicador)
    void on_create() override;
    void on_draw() override;
};
class obj_multiplicadorp2 : public obj_multiplicador {
  public:
    LF_OBJECT(obj_multiplicadorp2)
    void on_create() override;
};

class obj_puntaje : public Instance {
  public:
    LF_OBJECT(obj_puntaje)
    void on_create() override;
    void on_draw() override;
};
class obj_puntajep2 : public obj_puntaje {
  public:
    LF_OBJECT(obj_puntajep2)
    void on_create() override;
    void on_draw() override;
};

// Player 1's combo; swells for a moment after each hit (alarm 0).
class obj_combo : public Instance {
  public:
    LF_OBJECT(obj_combo)
    void on_create() override;
    void on_alarm(int index) override;
    void on_step() override;
    void on_draw() override;
};

// A hit shows the combo and makes it swell on the next frame.
void pop_combo(Game& game);

// The lives bar of a player, or null.
Ref<obj_barra_vidas> lives_bar(Game& game, bool player2);

}  // namespace lf::songs
