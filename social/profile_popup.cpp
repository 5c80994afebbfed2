/*
 * Shows one user's profile on the statistics screen. The wanted id travels in
 * user_id_request_actual: scr_mostrar_info_usuario stores it and changes room, and the popup reads
 * it when its load alarm rings. Another user's data comes back to the popup's own callback; the
 * player's own comes through the private sync, which ends by sending the refresh event. Both roads
 * meet in userToVars, which copies the record into fields and has the parts made once. Friend
 * operations arrive as alarms, and closing is a shrink followed by a delayed destroy.
 */
#include "social/profile_popup.h"

// Index of this file
// [SECTION] ways in and out
// [SECTION] loading
// [SECTION] the buttons
// (the drawing is in profile_popup_draw.cpp)

#include "core/core_globals.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request_encoding.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "social/czoapi_user.h"
#include "social/friend_actions.h"
#include "social/friend_state_button.h"
#include "social/friendship.h"
#include "social/private_sync.h"
#include "social/profile_popup_buttons.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "ui/follower.h"
#include "ui/loading.h"
#include "ui/overlay.h"

namespace lf::social {

namespace {

constexpr int kLoadAlarm = 0, kLoadDelay = 3;
constexpr int kAvatarFoldAlarm = 9;
constexpr double kShrinkSeconds = 0.35;
// The 0.35 s shrink takes 21 frames at 60 a second, which leaves 9 to spare before the popup is
// destroyed.
constexpr int kGoneFrames = 30;  // half a second after the shrink began

// Where the parts stand, from the popup's top-left corner.
constexpr double kCentreX = 170;
constexpr double kAvatarDx = 75, kAvatarDy = 122;
constexpr double kDuelDy = 550, kStateDy = 630;

}  // namespace

// [SECTION] ways in and out -----------------------------------------------------------------

void scr_mostrar_info_usuario(Game& game, const Value& userId) {
    const auto id = user_id_from(userId);
    if (!id) {
        core::print(game, 2, "A profile was asked for without a whole-number user id:",
                    core::value_text(userId));
        return;
    }
    // Stored before the room change, since the popup in that room reads it to know whom to show.
    core::globals(game).user_id_request_actual = *id;
    game.world().room_goto(kStatisticsRoom);
}

void scr_ocultar_info(Game& game) {
    auto popup = game.world().first<obj_info_usuario>();
    // untween marks a popup already closing: a second call would start the shrink again and push
    // the destroy alarm back to a full 30 frames. With no popup open the call does nothing, so
    // other screens can make it freely.
    if (!popup || popup->untween == 1) return;
    popup->untween = 1;
    if (popup->imagen_avatar) popup->imagen_avatar->alarm[kAvatarFoldAlarm] = 1;
    core::create_animation(*popup, kShrinkSeconds,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "image_alpha", core::undefined, 0});
    popup->alarm[kProfileDestroyAlarm] = kGoneFrames;
}

// [SECTION] loading ---------------------------------------------------------------------------

void obj_info_usuario::on_create() {
    if (auto sprite = game().sprites().find("spr_info_usuario")) sprite_index = *sprite;
    obj_parent_botones::on_create();
    isButton = false;
    depth = kProfileDepth;
    alarm[kLoadAlarm] = kLoadDelay;
}

void obj_info_usuario::on_step() {
    backdrop_alpha = untween == 1 ? std::max(0.0, backdrop_alpha - ui::kOverlayFadeOut)
                                  : std::min(1.0, backdrop_alpha + ui::kOverlayFadeIn);
}

void obj_info_usuario::start_loading() {
    Game& g = game();
    ui::scr_cargar(g, core::getTranslate(g, "cargando_datos", "Loading user data"));
    const Value shown = core::globals(g).user_id_request_actual;
    const auto me = own_id(g);
    if (me && user_id_from(shown) == me) {
        // Set before the request, because the reply leads to refresh, which picks the player's
        // record by it; userToVars and createButtons then leave out the friend flags and the duel
        // and friend buttons.
        soy_yo = 1;
        czoapi_user_get_private_data(*this, scr_callback_user_get_private_data, scr_callback_error);
        return;
    }
    czoapi_user_get_public_data(
        *this, shown,
        [](Instance& self, const Value& reply, int64_t id) {
            // The comparison also fails when the reply has no whole-number id, so such data is
            // turned away before it is stored.
            if (whole_member(reply, "id") != id) {
                core::print(self.game(), 2, "The public data asked for user", id,
                            "came without that id; not shown");
                scr_callback_error_info(self, -1, "Unknown format", "");
                return;
            }
            // The reply is stored first and then read back as a record, whose id member is
            // id_usuario rather than id.
            scr_callback_user_get_public_data(self, reply);
            if (auto* popup = dynamic_cast<obj_info_usuario*>(&self))
                popup->userToVars(getUserData(self.game(), id));
        },
        [](Instance& self, int code, const std::string& title, const std::string& detail, int64_t) {
            scr_callback_error_info(self, code, title, detail);
        });
}

void obj_info_usuario::userToVars(const Value& record) {
    userData = record;
    amigo_id = core::member_of(record, "id_usuario");
    amigo_nombre = text_member(record, "username");
    duelos_jugados = number_member(record, "duelos_jugados");
    duelos_ganados = number_member(record, "duelos_ganados");
    duelos_perdidos = number_member(record, "duelos_perdidos");
    winrate = number_member(record, "winrate");
    canciones_completadas = number_member(record, "canciones_completadas");
    if (soy_yo != 1) {
        es_amigo = getDefaultValue(record, "es_amigo", false);
        solicitud_recibida = getDefaultValue(record, "solicitud_recibida", 0);
    }
    win_1 = number_member(record, "win_1");
    win_2 = number_member(record, "win_2");
    win_3 = number_member(record, "win_3");
    total = number_member(record, "total");
    createButtons();
    // From here on refresh may update another user's popup; until then a sync that ends leaves
    // that popup alone.
    informacion_cargada = true;
}

void obj_info_usuario::on_alarm(int index) {
    switch (index) {
        case kLoadAlarm:
            start_loading();
            return;
        case kProfileDestroyAlarm:
            destroy();
            return;
        // The alarm's index says which friend operation was chosen; these four end here and do not
        // reach the parent.
        case kAlarmRemoveFriend:
        case kAlarmAddFriend:
        case kAlarmAcceptFriend:
        case kAlarmCancelRequest:
            friend_operation(index);
            return;
        default:
            obj_parent_botones::on_alarm(index);
    }
}

void obj_info_usuario::on_user_event(int index) {
    if (index == kProfileCloseEvent) {
        scr_ocultar_info(game());
        return;
    }
    if (index == kProfileRefreshEvent) {
        refresh();
        return;
    }
    obj_parent_botones::on_user_event(index);
}

// The player's own popup takes the player record; another user's keeps to that user, whose
// record the sync may have updated.
void obj_info_usuario::refresh() {
    Game& g = game();
    if (soy_yo == 1) {
        userToVars(core::globals(g).userData);
        return;
    }
    const auto id = whole_member(userData, "id_usuario");
    // Leaves the popup as it is when its own data has not arrived yet, its record has no
    // whole-number id, or the tables do not hold the user.
    if (!informacion_cargada || !id || !userExists(g, *id)) return;
    userToVars(getUserData(g, *id));
}

// [SECTION] the buttons -----------------------------------------------------------------------

void obj_info_usuario::friend_operation(int alarm) {
    const auto id = whole_member(userData, "id_usuario");
    if (!id || soy_yo == 1) return;
    switch (alarm) {
        case kAlarmAddFriend:
            // A true flag stops a second request to the same user; a record without the member
            // goes on to friend_add.
            if (core::member_of(userData, "solicitud_enviada") == Value(true)) {
                core::print(game(), 2, "No debería pasar esto");
                return;
            }
            friend_add(*this, *id);
            return;
        case kAlarmAcceptFriend:
            friend_accept(*this, *id);
            return;
        case kAlarmCancelRequest:
            friend_cancel_request(*this, *id);
            return;
        default:
            // on_alarm passes four alarms here, and the three cases above take theirs, so what is
            // left is kAlarmRemoveFriend.
            friend_remove(*this, *id, false);
    }
}

// A later refresh (another sync ending here) gives the made buttons the new record.
void obj_info_usuario::createButtons() {
    World& w = world();
    // An avatar already held means an earlier call made the parts, so a refresh creates nothing
    // twice.
    if (auto* avatar = dynamic_cast<obj_avatar_estadisticas*>(imagen_avatar.get())) {
        avatar->userData = userData;
        return;
    }
    auto avatar = w.create<obj_avatar_estadisticas>(x + kAvatarDx, y + kAvatarDy, depth - 1);
    avatar->userData = userData;
    // Kept so that scr_ocultar_info can arm the avatar's own alarm when the popup closes.
    imagen_avatar = avatar;
    if (soy_yo == 1) return;
    // For a popup at 100, 50 the duel button stands at 270, 600 and the state button at 270, 680;
    // both follow the popup.
    auto duel =
        ui::scr_crear_y_seguir<obj_boton_popup_nuevo_duelo>(x + kCentreX, y + kDuelDy, *this);
    duel->depth = depth - 1;
    duel->userData = userData;
    boton_duelo = duel;
    auto state =
        ui::scr_crear_y_seguir<obj_acciones_amigo_estadisticas>(x + kCentreX, y + kStateDy, *this);
    state->depth = depth - 1;
    state->userData = userData;
    state->changeButtonStatus(estadoAmistad(userData), false);
    boton_acciones = state;
}

}  // namespace lf::social
