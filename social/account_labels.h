#pragma once
// Labels of the player's own account for the screens' layouts: the id and the name. Each
// stands where it was placed, or follows the object in its cualsigo at the offset it had.
#include "engine/instance.h"

namespace lf::social {

class obj_account_label : public Instance {
  public:
    void on_step() override;

    Ref<Instance> cualsigo;

  private:
    double dx = 0, dy = 0;
    bool placed = false;
};

// "ID: " and the player's id, white, left-aligned, vertically centred.
class obj_id_usuario : public obj_account_label {
  public:
    LF_OBJECT(obj_id_usuario)
    void on_draw() override;
};

// The player's name in yellow.
class obj_nombre_usuario : public obj_account_label {
  public:
    LF_OBJECT(obj_nombre_usuario)
    void on_draw() override;
};

}  // namespace lf::social
