#pragma once
// The testers' chart-delete button of the recording mode: a press shows its pressed look, a
// release on it deletes the chart being played from the save area.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr double kDeleteButtonX = 140, kDeleteButtonY = 80;

class obj_borrar : public Instance {
  public:
    LF_OBJECT(obj_borrar)
    void on_create() override;
    void on_pointer_pressed() override;
    void on_pointer_released() override;
    void on_global_released() override;
};

}  // namespace lf::songs
