#pragma once
// The tail of a long note: it follows its note, and once the note is hit it is held, scoring
// every step, while it shrinks away.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr int kTailHeld = 0, kTailReleased = 1, kTailWaiting = 2;
inline constexpr int colorError = 0x04004C;   // #4C0004 as 0xBBGGRR
inline constexpr int colorSuelta = 0x7F7F7F;  // #7F7F7F

class obj_dura : public Instance {
  public:
    LF_OBJECT(obj_dura)
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_outside_room() override;
    void visit_fields(FieldVisitor& visitor) override;

    Ref<Instance> cualnota;  // the note it follows until the note leaves play
    int estado = kTailWaiting;
    bool consumir = false;
    int palito_abajo = -1;
    double escalaObjetivo = 1;
    bool escalaObjetivoAlcanzada = true, dosJugadores = false;
    double velocidadEscalado = 0.1;
    Ref<Instance> boton;  // the lane button that holds it
    int numero = 0;
    bool terminandoCancion = false;
    int pausa = 0;
    Ref<Instance> palitoFino;

    bool used_up() const;
    // Its note has left play, hit (the tail is held) or not (it shrinks away in the error
    // colour).
    void note_left(bool hit);

  private:
    void grow();
    void score_hold();
    void shrink();
};

// The thin inner tail drawn while held; it copies its tail's look.
class obj_dura_fino : public Instance {
  public:
    LF_OBJECT(obj_dura_fino)
    void on_end_step() override;
    Ref<obj_dura> tail;
};

// Run by a tail: lets go of its note and its holding button, then destroys it.
void scr_destruir_palito(obj_dura& tail);

}  // namespace lf::songs
