#pragma once
// The chart editor's save button, present only in the recording mode: a press shows its pressed
// look, a release on it writes what was recorded, a release elsewhere only restores its look.
#include "engine/instance.h"

namespace lf::songs {

// Above the lanes' touch regions, so that saving records no note.
inline constexpr double kSaveButtonX = 55, kSaveButtonY = 80;

class obj_guardar : public Instance {
  public:
    LF_OBJECT(obj_guardar)
    void on_create() override;
    void on_draw() override;
    void on_pointer_pressed() override;
    void on_pointer_released() override;
    void on_global_released() override;

    int _pressed = 0;
};

}  // namespace lf::songs
