#pragma once
// Three small buttons of the kit: confirm (user event 11 of its target), close X (user event
// 10 of its target, kept one depth in front of it) and the on-screen back button.
#include "ui/button.h"

namespace lf::ui {

class obj_confirm : public obj_parent_botones {
  public:
    LF_OBJECT(obj_confirm)
    void on_create() override;
    void on_click() override;
};

class obj_cruz : public obj_parent_botones {
  public:
    LF_OBJECT(obj_cruz)
    void on_create() override;
    void on_step() override;
    void on_click() override;

    Ref<Instance> cual;
};

// Performs the Back action once, at its click (a room button).
class obj_volver_nuevo : public obj_parent_botones {
  public:
    LF_OBJECT(obj_volver_nuevo)
    void on_click() override;
};

}  // namespace lf::ui
