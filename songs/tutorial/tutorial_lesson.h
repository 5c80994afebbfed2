#pragma once
// The lesson's controller: six steps, each started by its timer, five notes in all. A hit tap
// note or a used-up tail moves to the next step; the last tail ends the lesson.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr double kFirstStepFrames = 150;  // 2.5 s
inline constexpr double kNextStepFrames = 90;    // 1.5 s
inline constexpr double kPauseStepFrames = 60;   // 1 s

class obj_creanotas_tutorial : public Instance {
  public:
    LF_OBJECT(obj_creanotas_tutorial)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& v) override;

    void siguienteNota();
    void tutorialFinalizado();

    int step_del_tuto = 0;

  private:
    void make_note(int lane, double hold, bool last);
};

// The controller of the current room, or null outside the lesson.
obj_creanotas_tutorial* tutorial_controller(Game& game);

}  // namespace lf::songs
