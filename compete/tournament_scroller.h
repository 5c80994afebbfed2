#pragma once
// The tournaments screen's second scroller: it follows vertical drags between where it starts
// and 5000 px and puts the top of camera view 1 at its own height every frame, except while the
// standings popup has that view.
#include <string>

#include "engine/instance.h"
#include "ui/scroll_view.h"

namespace lf::compete {

inline constexpr double kSecondScrollerBottom = 5000;

class obj_mouseytorneos : public Instance {
  public:
    LF_OBJECT(obj_mouseytorneos)
    void on_create() override;
    void on_step() override;
    void on_draw() override {}

    ui::DragState drag;
    std::string posicion = "torneos";  // its panel; never changes
};

}  // namespace lf::compete
