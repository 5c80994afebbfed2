#pragma once
// The focus hint: while one exists, only the object it names reacts to taps (the button gate
// asks it). A hint made without `click` goes at the first press anywhere; that press still
// reaches no other button. It draws nothing.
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

class obj_tuto : public obj_tuto_base {
  public:
    LF_OBJECT(obj_tuto)
    void on_step() override;
    void on_alarm(int index) override;

    bool click = true;  // false: any press removes it
};

// Makes the hint naming `object` unless one exists; returns the hint that holds the focus.
Ref<obj_tuto> scr_tutorial(Game& game, const std::string& object, bool click);

}  // namespace lf::ui
