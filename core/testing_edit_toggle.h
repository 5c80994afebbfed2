#pragma once
// The chart-edit switch of a testing run: placed in the home room and the play room, it turns
// the chart recording of the next song on or off. Outside a testing run it removes itself;
// in one it waits hidden until E pops it in.
#include "engine/instance.h"

namespace lf::core {

inline constexpr double kEditToggleHomeX = 30, kEditToggleHomeY = 160;
inline constexpr double kEditTogglePlayX = 225, kEditTogglePlayY = 80;

class obj_editando : public Instance {
  public:
    LF_OBJECT(obj_editando)
    void on_create() override;
    void on_step() override;
    void on_pointer_pressed() override;
};

}  // namespace lf::core
