#pragma once
// The hit lines: each sets its player's hit point to its own y.
#include "engine/instance.h"

namespace lf::songs {

class obj_linea_sincronizacion : public Instance {
  public:
    LF_OBJECT(obj_linea_sincronizacion)
    void on_create() override;
};

class obj_linea_sincronizacionp2 : public Instance {
  public:
    LF_OBJECT(obj_linea_sincronizacionp2)
    void on_create() override;
};

}  // namespace lf::songs
