#pragma once
// Two plain menu objects: obj_resumen, a button back to the home room, and obj_room_blockeada,
// which stands in a screen that is not built yet and says so with the under-construction box.
#include "engine/instance.h"
#include "ui/button.h"

namespace lf::ui {

class obj_resumen : public obj_parent_botones {
  public:
    LF_OBJECT(obj_resumen)
    void on_create() override;
    void on_click() override;
};

class obj_room_blockeada : public Instance {
  public:
    LF_OBJECT(obj_room_blockeada)
    void on_create() override;
    void on_draw() override {}
};

}  // namespace lf::ui
