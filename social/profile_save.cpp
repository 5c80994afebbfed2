/*
 * Sends the edited profile values and applies them locally once the server has accepted them. The
 * values wait in the user controller's dataToSave while the request runs, because the success
 * reply takes them from there and not from the server's answer. The save button and the background
 * rename share that slot and the same success reply, but each has its own failure reply: the
 * button's tells the player, the rename's marks the name as pending again.
 */
#include "social/profile_save.h"

#include "core/controllers.h"
#include "core/core_globals.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/user_controller_object.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "social/czoapi_user.h"
#include "ui/banner.h"
#include "ui/loading.h"
#include "ui/text_field.h"

namespace lf::social {

namespace {

constexpr int kNameTaken = 422;

// Points into the controller itself, so use it at once and do not keep it; null when no user
// controller is held.
Value* data_to_save(Game& game) {
    auto controller = core::held_controller<core::obj_userController>(game);
    return controller ? &controller->dataToSave : nullptr;
}

// The values of the screen's editable entry fields, by their keys.
Value edited_values(World& w) {
    Value values = Value::object();
    for (auto& field : w.every<ui::obj_texto_clickeable>())
        if (field && field->editable && field->key) values[*field->key] = field->texto;
    return values;
}

// No banner here, as the player did not ask for this request. Raising the flag again is what makes
// the name be sent another time.
void rename_failed(Instance& self, int code, const std::string& title, const std::string&) {
    core::print(self.game(), 1, "The name was not saved on the server:", code, title);
    core::globals(self.game()).updateServer.actualizar_username = true;
}

}  // namespace

void obj_boton_guardar_cambios::on_create() {
    if (sprite_index < 0)
        if (auto spr = game().sprites().find("spr_boton_menu")) sprite_index = *spr;
    obj_parent_botones::on_create();
    image_speed = 0;
    ui::TextParams& label = activeTitle();
    label._text = core::getTranslate(game(), "guardar_cambios", "Save changes");
    label._font = 0;
    label._halign = label._valign = 1;
    label._xscale = label._yscale = 0.7;
    label._colorText = core::globals(game()).palette.color_verde_oscuro;
}

// Both the state and the frame are derived from cambios_sin_guardar on every step, so other code
// changes that field and not enabled.
void obj_boton_guardar_cambios::on_step() {
    enabled = cambios_sin_guardar == 1;
    image_index = enabled ? 0 : 1;
}

void obj_boton_guardar_cambios::on_click() {
    // Tests the field itself, since enabled may still hold the value of the last step.
    if (cambios_sin_guardar != 1) return;
    Game& g = game();
    Value record = edited_values(world());
    // Must be stored before the request goes out: the success reply copies these values into the
    // user record, for example {"username": "Ana"}.
    if (Value* keep = data_to_save(g)) *keep = record;
    ui::scr_cargar(g, core::getTranslate(g, "guardando", "Saving..."));
    czoapi_user_update_data(*this, record, callbackUpdateUserData, callbackUpdateUserDataError);
}

void obj_boton_guardar_cambios::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("cambios_sin_guardar", cambios_sin_guardar);
}

void callbackUpdateUserData(Instance& self, const Value&) {
    Game& g = self.game();
    // With no controller, or nothing stored as an object, the user record stays as it is and the
    // reply still goes on to the banner.
    if (const Value* saved = data_to_save(g); saved && saved->is_object())
        for (const auto& [key, value] : saved->items())
            core::setUserValue(g, key, value);
    // A reply after the player left the screen updates the record only.
    if (g.world().room_name() != kProfileRoom) return;
    // A background rename that succeeds while this screen is open also gets here, and so closes
    // the overlay and shows the banner too.
    ui::scr_descargar(g);
    crearNotificacionMensaje(g, core::getTranslate(g, "listo", "Done!"),
                             core::getTranslate(g, "cambios_guardados", "Changes saved"));
    for (auto& button : g.world().every<obj_boton_guardar_cambios>())
        if (button) button->cambios_sin_guardar = 0;
}

// The user record is left alone and cambios_sin_guardar stays at 1, so the button remains enabled
// and the player can correct the name and save again.
void callbackUpdateUserDataError(Instance& self, int code, const std::string&, const std::string&) {
    Game& g = self.game();
    ui::scr_descargar(g);
    const std::string text =
        code == kNameTaken
            ? core::getTranslate(g, "usuario_usado", "User in use, try a different one.")
            : core::getTranslate(g, "error_guardar_cambios", "The changes could not be saved");
    crearNotificacionMensaje(g, core::getTranslate(g, "error", "Error"), text, 2);
}

void updateUserNameOnServer(Game& game) {
    core::CoreGlobals& gl = core::globals(game);
    if (!core::scr_os_is_network_connected(game)) return;
    auto controller = core::held_controller<core::obj_userController>(game);
    if (!controller) return;
    // Cleared before sending, because rename_failed sets it again; clearing it afterwards could
    // wipe out a failure already reported. The two returns above leave it untouched, so a name
    // waiting while offline keeps waiting.
    gl.updateServer.actualizar_username = false;
    const Value record = {{"username", core::member_of(gl.userData, "username")}};
    controller->dataToSave = record;
    czoapi_user_update_data(*controller, record, callbackUpdateUserData, rename_failed);
}

void crearNotificacionMensaje(Game& game, const std::string& title, const std::string& text,
                              int kind) {
    ui::show_banner(game, title, text, kind);
}

}  // namespace lf::social
