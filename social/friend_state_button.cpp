/*
 * Shows the relation with one user as a button and starts the step that fits it. The state lives
 * in image_index: changeButtonStatus writes it along with the text, colour and position, and
 * on_click reads it back to pick an alarm of the owner, which runs the operation. When a relation
 * changes, the registered hook updates the buttons of that user, so that several on one screen
 * agree.
 */
#include "social/friend_state_button.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "social/friendship.h"
#include "social/user_records.h"
#include "ui/message_box.h"

namespace lf::social {

namespace {

// The profile's remove control: inside the popup's right edge, shown by a cross on the pill.
constexpr double kProfileRemoveDx = 262, kProfileRemoveDy = 95;

const char* label_key(int state, bool profile) {
    switch (state) {
        case kAmigo:
            return "ver";
        case kSinRelacion:
            return "agregar";
        case kSolicitudRecibida:
            return "aceptar";
        case kSolicitudEnviada:
            // The profile gets the longer wording; on_create gives its text a scale of 0.7 there,
            // against 0.4 elsewhere.
            return profile ? "cancelar_solicitud" : "cancelar";
        default:
            return "";
    }
}

void ask_to_remove(Instance& owner) {
    Game& game = owner.game();
    auto box = game.world().create<ui::obj_scr_mensaje>(0, 0);
    box->txt = core::getTranslate(game, "confirm_eliminar_amigo",
                                  "Do you really want to delete this friend?");
    box->soy_yes = 1;
    box->no_grande = 1;  // OK fires the owner's alarm 1: remove
    // The answer goes to the owner, because the owner's alarm does the removing; this button only
    // asks.
    box->cual_pregunta = owner.ref();
}

}  // namespace

void obj_acciones_amigo::on_create() {
    obj_parent_botones::on_create();
    depth = -60;
    if (auto sprite = game().sprites().find("spr_acciones_amigo")) sprite_index = *sprite;
    // The frame is the state, so it must not advance by itself: a running animation would change
    // what a click does.
    image_speed = 0;
    activeText()._xscale = on_profile_screen() ? 0.7 : 0.4;
    textParams->_yscale = textParams->_xscale;
}

bool obj_acciones_amigo::on_profile_screen() {
    return game().world().room_name() == "room_estadisticas";
}

std::optional<int64_t> obj_acciones_amigo::user_id() const {
    // Empty when the record holds no usable id; such a button matches no user in the hook below.
    return whole_member(userData, "id_usuario");
}

void obj_acciones_amigo::changeButtonStatus(int state, bool animate) {
    const core::CoreGlobals& g = core::globals(game());
    const bool profile = on_profile_screen();
    image_index = state;
    // Back to the starting place first, because the friend state on the profile moves the button.
    // Without this, a button whose friend was just removed would stay at the popup's edge.
    x = xstart;
    y = ystart;
    ui::TextParams& label = activeText();
    label._colorText = g.palette.color_azul_violet;
    label._text = core::getTranslate(game(), label_key(state, profile));
    if (state == kSolicitudEnviada) label._colorText = g.palette.color_verde_oscuro;
    // Clears the icon and the text offset that an earlier friend state may have left.
    mustDrawIcon = false;
    number_auxiliar_x = 0;
    if (state == kAmigo && profile) {
        label._text = "";
        label._colorText = kWhite;
        setIcon(game().sprites().find("spr_cruz"));
        number_auxiliar_x = 0.4 * sprite_width();  // the icon in the pill's middle
        if (auto popup = game().world().first_named("obj_info_usuario")) {
            // With the popup at (100, 50) the button lands at (362, 145). Without a popup it stays
            // at its starting place.
            x = popup->x + kProfileRemoveDx;
            y = popup->y + kProfileRemoveDy;
        }
    }
    if (animate) core::create_animation(*this, 0.15, {"image_yscale", 0.95, 1});
}

void obj_acciones_amigo::on_click() {
    if (!cualsigo) return;
    Instance& owner = *cualsigo;
    // The cast gives the switch a whole number to compare with the states.
    switch (static_cast<int>(image_index)) {
        case kAmigo:
            if (on_profile_screen()) {
                ask_to_remove(owner);
            } else if (auto id = user_id()) {
                if (auto& show = friendship_hooks(game()).show_profile) show(game(), *id);
            }
            break;
        case kSinRelacion:
            // The button sets an alarm and leaves the request to the owner, so each kind of owner
            // can answer the same alarm in its own way.
            owner.alarm[kAlarmAddFriend] = 1;
            break;
        case kSolicitudRecibida:
            owner.alarm[kAlarmAcceptFriend] = 1;
            break;
        case kSolicitudEnviada:
            owner.alarm[kAlarmCancelRequest] = 1;
            break;
        default:
            core::print(game(), 2, "Estado no configurado, algun escenario no esperado");
    }
}

void obj_acciones_amigo::on_alarm(int index) {
    if (index == 3) {
        destroy();
        // Returns before the base class, so that no further alarm code runs on the destroyed
        // button.
        return;
    }
    obj_parent_botones::on_alarm(index);
}

void register_friend_state_buttons(Game& game) {
    friendship_hooks(game).state_buttons_changed = [](Game& g, int64_t id, int state) {
        for (auto& button : g.world().every<obj_acciones_amigo>()) {
            // An empty id also counts as different, so buttons without a user are passed over.
            if (button->user_id() != id) continue;
            button->changeButtonStatus(state, true);
            // Keeps the flags in the button's record in line with the state it now shows.
            setFriendFlags(button->userData, state);
        }
    };
}

}  // namespace lf::social
