#pragma once
// Saving the player's profile values (the name) to the server: the save button of the
// profile screen, its two replies with their banners, and the background name change that
// the room controller repeats while a failed one is pending.
#include <string>

#include "platform/value.h"
#include "ui/button.h"

namespace lf::social {

inline constexpr const char* kProfileRoom = "room_datos_usuario";

// Enabled (frame 0) only while an edited value is unsaved; its click sends every editable
// entry field's key and text.
class obj_boton_guardar_cambios : public ui::obj_parent_botones {
  public:
    LF_OBJECT(obj_boton_guardar_cambios)
    void on_create() override;
    void on_step() override;
    void on_click() override;
    void visit_fields(FieldVisitor& v) override;

    double cambios_sin_guardar = 0;
};

void callbackUpdateUserData(Instance& self, const Value& reply);
void callbackUpdateUserDataError(Instance& self, int code, const std::string& title,
                                 const std::string& detail);
// Sends the record's name again, when online; a failure leaves it pending for the next room.
void updateUserNameOnServer(Game& game);
// A banner at the top of the screen (kind 0 plain, 2 error).
void crearNotificacionMensaje(Game& game, const std::string& title, const std::string& text,
                              int kind = 0);

}  // namespace lf::social
