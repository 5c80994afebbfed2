#pragma once
// The diamond that rides a round's last note, and the counter it flies to once its note is hit.
#include "engine/instance.h"

namespace lf::songs {

class obj_nota;
class obj_diamantesgrises;

class obj_diamante : public Instance {
  public:
    LF_OBJECT(obj_diamante)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;  // its note has left play, hit or not
    void visit_fields(FieldVisitor& visitor) override;
    // The miss that loses it: shrinks away, never counted.
    void perder();
    Ref<obj_nota> cual;
    int siguiendo = 0;
    int desactivado = 0;
    bool flagSumaDiamantes = false;
    bool nota_acertada = false;  // its note left play hit
    bool volando = false, perdido = false;
    Ref<obj_diamantesgrises> contador;
};

// The frame shows the diamonds counted in this play.
class obj_diamantesgrises : public Instance {
  public:
    LF_OBJECT(obj_diamantesgrises)
    void on_create() override;
    void on_alarm(int index) override;
};

inline constexpr double kCounterX = 180, kCounterY = 230;

// Every diamond still riding its note and usable is lost.
void lose_riding_diamonds(Game& game);

}  // namespace lf::songs
