#pragma once
// A falling note: built at its lane's spawn point, it moves itself to its lane's hit point at a
// constant speed and is hit by its lane button or missed when it leaves the screen.
#include "engine/instance.h"

namespace lf::songs {

class obj_dura;

inline constexpr int kPlayer1 = -1;  // `alreves`: falls down
inline constexpr int kPlayer2 = 1;   // rises up, drawn mirrored

class obj_nota : public Instance {
  public:
    LF_OBJECT(obj_nota)
    void on_end_step() override;
    void on_destroy() override;
    void on_user_event(int index) override;  // kTailGoneEvent
    void visit_fields(FieldVisitor& visitor) override;

    double time_end = 0, time_start = 0;
    int tipo = 0;  // lane - 1
    int anterior = 0;
    int alreves = kPlayer1;
    Ref<Instance> boton;  // its lane button, which takes the miss
    double hacia_xx = 0, hacia_yy = 0;
    double distancia = 0, distancia_x = 0;
    double velocidad_y = 0;
    double boton_height = 76;
    int numero_nota = 0;
    int dura = 0;
    Ref<obj_dura> palito;
    double duracion = 0;
    int cualpalito = 0;
    int especial = 0;
    bool ultima_especial = false;
    Ref<Instance> diamante;  // the round's diamond, on its last note
    bool acerto = false;
    int pausa = 0;
};

struct NotePlan {
    double x = 0, y = 0;
    double time_start = 0, time_end = 0, lead = 1.6;
    int lane = 1;
    int frame = 0;
    Ref<Instance> button;
    double note_height = 76;
    int side = kPlayer1;
};

Ref<obj_nota> construir_nota(Game& game, const NotePlan& plan);
// The note's tail, behind it.
void construir_palito(obj_nota& note, double hold_frames, int frame, int side,
                      double tail_sprite_height, double divisor);

}  // namespace lf::songs
