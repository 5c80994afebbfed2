#pragma once
// The lesson's notes: a note falls until it is close above its lane button and waits there for
// a touch, with a finger hint after a while; a long note's tail stays where the note was hit
// and is used up while the lane is held.
#include "engine/instance.h"

namespace lf::songs {

class obj_dura_tuto;

// User events the lesson's pieces send to its controller.
inline constexpr int kNextStepEvent = 0;
inline constexpr int kLessonDoneEvent = 1;

inline constexpr double kHaltAbove = 195;   // px above the lane button
inline constexpr double kHintFrames = 150;  // 2.5 s of waiting before the finger shows
inline constexpr double kHintAboveNote = 6;
inline constexpr double kTailDepthInFront = 100;

class obj_nota_tutorial : public Instance {
  public:
    LF_OBJECT(obj_nota_tutorial)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void visit_fields(FieldVisitor& v) override;

    Ref<Instance> cual;      // its lane button
    Ref<Instance> tutorial;  // the controller; a note without one does not halt
    int dura = 0;
    double dura_duracion = 0;
    Ref<obj_dura_tuto> palito;
    int ultima = 0;
    double velocidad_y = 8;
    double divisorTiempoNotas = 10;
    int puede_errar = 0;
    bool cayendo = false;
    bool detenida = false;

  private:
    void halt(double at_y);
};

class obj_dura_tuto : public Instance {
  public:
    LF_OBJECT(obj_dura_tuto)
    void on_create() override;
    void on_end_step() override;
    void on_draw() override;
    void visit_fields(FieldVisitor& v) override;

    Ref<obj_nota_tutorial> cualsigo;  // cleared when its note is hit
    Ref<Instance> cual;               // the lane button
    int ultima = 0;
    int estado = 2;  // 2 untouched, 0 held
};

// The finger hint, on the screen layer. While it shows it holds the controller's step timer.
class obj_dedo : public Instance {
  public:
    LF_OBJECT(obj_dedo)
    void on_create() override;
    void on_destroy() override;
    void on_draw() override {}
    void on_draw_gui() override;
    bool on_screen_layer() const override { return true; }

    double aux_alarm = -1;
};

// A finger hint at (x, y); `hold` picks the hold hint's image.
void make_finger_hint(Game& game, double x, double y, bool hold);
void remove_finger_hints(Game& game);

Ref<obj_dura_tuto> construir_palito_tuto(obj_nota_tutorial& note, double hold, int frame,
                                         Ref<Instance> lane);

}  // namespace lf::songs
