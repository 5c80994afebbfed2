#pragma once
// What the profile popup makes for the user it shows: the large avatar with the online dot,
// inert to taps, and the challenge button, which takes that user as the rival to the online
// screen, where the duel set-up opens.
#include "platform/value.h"
#include "ui/avatar.h"
#include "ui/button.h"

namespace lf::social {

class obj_avatar_estadisticas : public ui::obj_avatar_parent {
  public:
    LF_OBJECT(obj_avatar_estadisticas)
    void on_create() override;
};

class obj_boton_popup_nuevo_duelo : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_popup_nuevo_duelo)
    void on_create() override;
    void on_click() override;

    Value userData;  // the rival: id_usuario and username
};

}  // namespace lf::social
