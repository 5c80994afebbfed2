#pragma once
// The tutorial's focus hint: while one exists, only the object it names reacts to taps. The
// tutorial makes its hint on this base, so the button gate sees it without knowing the
// tutorial.
#include <string>

#include "engine/instance.h"

namespace lf::ui {

class obj_tuto_base : public Instance {
  public:
    LF_OBJECT(obj_tuto_base)
    void on_draw() override {}

    bool names(const Instance& button) const { return button.object_name() == objeto; }

    std::string objeto;  // the object that may react
};

}  // namespace lf::ui
