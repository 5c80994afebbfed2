#include "social/profile_popup.h"

// Index of this file
// [SECTION] ways in and out
// [SECTION] loading
// [SECTION] the buttons
// [SECTION] drawing

#include "core/core_globals.h"
#include "core/currencies.h"
#include "core/draw_text.h"
#include "core/percent_text.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request_encoding.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/canvas.h"
#include "platform/root/platform.h"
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
constexpr int kGoneFrames = 30;  // half a second after the shrink began

// Where the parts stand, from the popup's top-left corner.
constexpr double kCentreX = 170;
constexpr double kAvatarDx = 75, kAvatarDy = 122;
constexpr double kDuelDy = 550, kStateDy = 630;
constexpr double kNameY = 200, kIdGap = 14, kNameWrap = 310, kNameScale = 0.53;
constexpr double kWordX = 250, kWordY = 160;
constexpr double kBoxY = 300, kDiamondBoxX = 88, kStarBoxX = 252, kBoxTextDx = 14;
constexpr double kWinRateY = 355, kWinRateScale = 0.83;
constexpr double kSongsTextX = 128, kSongsY = 412, kSongsWrap = 200, kCountX = 278;
constexpr double kMedalsY = 464, kMedalRowY = 496, kMedalPitch = 70, kMedalFirstX = 65;
constexpr double kMedalIconScale = 0.42;

Renderer& video(Instance& self) {
    return self.game().platform().video();
}

std::string count_text(double v) {
    return core::value_text(Value(v));
}

void text(Instance& self, const std::string& s, double x, double y, double scale, int colour,
          double wrap = -1) {
    core::TextArgs a{.x = x,
                     .y = y,
                     .colour = colour,
                     .font = 0,
                     .halign = 1,
                     .valign = 1,
                     .xscale = scale,
                     .yscale = scale};
    if (wrap > 0) a.width = wrap;
    core::scr_draw_text(self, s, a);
}

void sprite_at(Instance& self, const char* name, double frame, double x, double y,
               double scale = 1) {
    auto sprite = self.game().sprites().find(name);
    if (!sprite) return;
    video(self).draw_sprite_ext({*sprite, frame, x, y, scale * self.image_xscale,
                                 scale * self.image_yscale, 0, kWhite, self.image_alpha});
}

bool connected(const Value& record) {
    const Value c = core::member_of(record, "is_connected");
    if (c.is_boolean()) return c.get<bool>();
    return c.is_number() && c.get<double>() != 0;
}

}  // namespace

std::string win_rate_line(double winrate) {
    return "WinRate: " + core::percent_text(winrate) + "%";
}

// [SECTION] ways in and out -----------------------------------------------------------------

void scr_mostrar_info_usuario(Game& game, const Value& userId) {
    const auto id = user_id_from(userId);
    if (!id) {
        core::print(game, 2, "A profile was asked for without a whole-number user id:",
                    core::value_text(userId));
        return;
    }
    core::globals(game).user_id_request_actual = *id;
    game.world().room_goto(kStatisticsRoom);
}

void scr_ocultar_info(Game& game) {
    auto popup = game.world().first<obj_info_usuario>();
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
        soy_yo = 1;
        czoapi_user_get_private_data(*this, scr_callback_user_get_private_data, scr_callback_error);
        return;
    }
    czoapi_user_get_public_data(
        *this, shown,
        [](Instance& self, const Value& reply, int64_t id) {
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
    if (!informacion_cargada || !id || !userExists(g, *id)) return;
    userToVars(getUserData(g, *id));
}

// [SECTION] the buttons -----------------------------------------------------------------------

void obj_info_usuario::friend_operation(int alarm) {
    const auto id = whole_member(userData, "id_usuario");
    if (!id || soy_yo == 1) return;
    switch (alarm) {
        case kAlarmAddFriend:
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
            friend_remove(*this, *id, false);
    }
}

// A later refresh (another sync ending here) gives the made buttons the new record.
void obj_info_usuario::createButtons() {
    World& w = world();
    if (auto* avatar = dynamic_cast<obj_avatar_estadisticas*>(imagen_avatar.get())) {
        avatar->userData = userData;
        return;
    }
    auto avatar = w.create<obj_avatar_estadisticas>(x + kAvatarDx, y + kAvatarDy, depth - 1);
    avatar->userData = userData;
    imagen_avatar = avatar;
    if (soy_yo == 1) return;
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

// [SECTION] drawing ---------------------------------------------------------------------------

double obj_info_usuario::name_shift() {
    Renderer& r = video(*this);
    const int font = r.state().font;
    r.state().font = 0;
    const double h = r.string_height(core::literal_hash(amigo_nombre), kNameWrap / kNameScale);
    r.state().font = font;
    return h * kNameScale / 2;
}

void obj_info_usuario::on_draw() {
    Renderer& r = video(*this);
    if (backdrop_alpha > 0)
        if (auto dark = game().sprites().find("spr_oscuro"))
            r.draw_sprite_ext({*dark, 0, 0, 0, kCanvasWidth, kCanvasHeight, 0, kWhite,
                               backdrop_alpha * ui::kOverlayShade});
    if (!informacion_cargada) return;
    game().draw_self(*this);
    const int violet = core::globals(game()).palette.color_azul_violet;
    const double shift = name_shift();
    text(*this, core::literal_hash(amigo_nombre), x + kCentreX, y + kNameY + shift, kNameScale,
         violet, kNameWrap);
    text(*this, "ID: " + core::value_text(amigo_id), x + kCentreX, y + kNameY + 2 * shift + kIdGap,
         kNameScale, violet);
    sprite_at(*this, "spr_estado_palabra", connected(userData) ? 1 : 0, x + kWordX, y + kWordY);
    text(*this, win_rate_line(winrate), x + kCentreX, y + kWinRateY, kWinRateScale, violet);
    draw_figures();
}

void obj_info_usuario::draw_figures() {
    Game& g = game();
    if (soy_yo == 1) {
        sprite_at(*this, "spr_cuadro_diam_estadist", 0, x + kDiamondBoxX, y + kBoxY);
        sprite_at(*this, "spr_cuadro_estrellas_estadist", 0, x + kStarBoxX, y + kBoxY);
        const auto diamonds = core::balance(g, core::Currency::Diamonds);
        const auto stars = core::balance(g, core::Currency::Stars);
        text(*this, "x" + std::to_string(diamonds), x + kDiamondBoxX + kBoxTextDx, y + kBoxY, 0.93,
             kWhite);
        text(*this, "x" + std::to_string(stars), x + kStarBoxX + kBoxTextDx, y + kBoxY, 0.93,
             kWhite);
    }
    text(*this, core::getTranslate(g, "canciones_completadas", "Songs completed"), x + kSongsTextX,
         y + kSongsY, 0.8, kWhite, kSongsWrap);
    text(*this, count_text(canciones_completadas), x + kCountX, y + kSongsY, 1.2, kWhite);
    text(*this, core::getTranslate(g, "medallero", "Tournament medals"), x + kCentreX, y + kMedalsY,
         0.66, kWhite);
    const double figures[] = {win_1, win_2, win_3, total};
    for (int i = 0; i < 4; ++i) {
        const double fx = x + kMedalFirstX + kMedalPitch * i;
        if (i < 3)
            sprite_at(*this, "spr_medalla_torneo", i, fx - 30, y + kMedalRowY - 12,
                      kMedalIconScale);
        text(*this, count_text(figures[i]), fx, y + kMedalRowY, 0.53, kWhite);
    }
}

}  // namespace lf::social
