/*
 * Shows a duel invitation as a balloon, either as a popup that slides in from above or as an entry
 * of the notifications room, and sends the player's answer to the server. Creation copies the
 * current challenge and arms alarms that make the buttons, start the slide and end the popup's
 * life. A tap does not act by itself: it sets an alarm on the balloon, directly or through a
 * confirmation box, and that alarm runs accept or reject. The reply callbacks then close the
 * loading box, and an accepted duel moves on to the fixture room.
 */
#include "social/invitation_balloon.h"

#include "core/analytics.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "social/czoapi_challenge.h"
#include "social/request_errors.h"
#include "social/user_records.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/messages.h"

namespace lf::social {

namespace {

// An id as the store and the server write it, text or number alike.
std::string same_id_text(const Value& id) {
    // Brings both sides of a comparison to text, so that an id kept as a number can equal the same
    // id kept as text.
    return id.is_string() ? id.get<std::string>() : core::print_text(id);
}

constexpr double kPopupDepth = -1000, kDrawDepth = -15000, kFront = 100;
constexpr double kStartY = -64;
constexpr int kAcceptAlarm = 0, kRejectAlarm = 1, kSlideAlarm = 2, kTimeoutAlarm = 3;
// kLabelAlarm shares the number 0 with kAcceptAlarm, but it belongs to the accept button and the
// other to the balloon.
constexpr int kButtonsAlarm = 4, kFoldAlarm = 9, kLabelAlarm = 0;
// The life is 3600 frames, which is one minute at 60 frames a second.
constexpr double kLifeFrames = 60 * 60, kFoldAfterRejectFrames = 10, kLabelFrames = 5;
constexpr double kSlideSeconds = 0.35;
// A user event number; it has nothing to do with kFoldAlarm, which is also 9.
constexpr int kSlidDoneEvent = 9;
constexpr double kAcceptY = 137, kAcceptRight = 70;
constexpr double kAvatarLeft = 120, kAvatarY = 40, kAvatarScale = 0.56;
constexpr double kRejectLeft = 85, kRejectBelow = 55;
constexpr double kTextWidth = 230, kLabelScale = 0.63;
constexpr int kWhite = 0xFFFFFF;

std::string text_member(const Value& v) {
    return v.is_string() ? v.get<std::string>() : "";
}

// A null, the number 0 and the text "0" all stand for no challenge.
bool has_challenge(const Value& id) {
    return !id.is_null() && !(id.is_number() && id.get<double>() == 0) && id != "0" && id != "";
}

// The frame is drawn first so that the label lies on top of it. An empty label is skipped, which
// covers the accept button until its label alarm has run.
void draw_label(ui::obj_parent_botones& button, const std::string& label, int colour) {
    button.ownDrawGui();
    if (label.empty() || !button.visible) return;
    core::scr_draw_text(button, label,
                        {.colour = colour,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

}  // namespace

// [SECTION] the balloon ----------------------------------------------------------------------

bool obj_globo_notificacion_duelo::set_member(const std::string& name, const Value& value) {
    // Takes names with and without the underscore. Text members that arrive with another type
    // become empty, and false is returned for a name the balloon does not know.
    if (name == "_id" || name == "mi_id")
        mi_id = value;
    else if (name == "_type" || name == "type")
        type = text_member(value);
    else if (name == "_title" || name == "title")
        title = text_member(value);
    else if (name == "_text" || name == "text")
        text = text_member(value);
    else if (name == "_date" || name == "date")
        date = text_member(value);
    else if (name == "_read" || name == "read")
        read = value == true;
    else
        return false;
    return true;
}

void obj_globo_notificacion_duelo::setCustomValues() {
    set_balloon_face(*this, type, title, text);
}

void obj_globo_notificacion_duelo::on_create() {
    Game& g = game();
    if (auto spr = g.sprites().find("spr_globo_notificacion_duelo")) sprite_index = *spr;
    click_gui = 1;
    isButton = false;
    obj_parent_botones::on_create();
    // The balloon keeps its own copy, because the shared table can move on to a newer challenge
    // while this one is on screen; accept writes the copy back.
    desafio = social_tables(g).desafioStruct;
    diamantes = core::member_of(desafio, "_diamantes");
    texto_revancha = core::getTranslate(g, "aceptas_revancha");
    alarm[kTimeoutAlarm] = kLifeFrames;
    // The buttons come one frame from now and the slide after two, so the buttons exist before the
    // balloon moves.
    alarm[kButtonsAlarm] = 1;
    isPopup = world().room_name() != kNotificationsRoom;
    if (!isPopup) return;
    depth = kPopupDepth;
    // Starts folded flat; the slide brings the height up to 1 while it moves the balloon down.
    image_yscale = 0;
    alarm[kSlideAlarm] = 2;
}

void obj_globo_notificacion_duelo::on_alarm(int index) {
    // The avatar is removed ahead of the parent's handling of the fold, and just while tween_borro
    // is still 0.
    if (index == kFoldAlarm && tween_borro == 0 && boton_avatar) boton_avatar->destroy();
    obj_parent_botones::on_alarm(index);
    if (index == kAcceptAlarm) accept();
    if (index == kRejectAlarm) reject();
    // Running out of time takes the same fold as a rejection, one frame later.
    if (index == kTimeoutAlarm) alarm[kFoldAlarm] = 1;
    if (index == kButtonsAlarm) make_buttons();
    if (index == kSlideAlarm)
        core::create_animation(
            *this, kSlideSeconds,
            {"image_yscale", core::undefined, 1, "y", core::undefined, posicionRespectoRoom,
             "onComplete", [](Instance& self) { self.event_user(kSlidDoneEvent); }});
}

void obj_globo_notificacion_duelo::on_user_event(int index) {
    obj_parent_botones::on_user_event(index);
    if (index == kSlidDoneEvent) anim_completada = true;
}

// Made while the balloon is still above the screen, at the places its rest at y 82 gives them.
void obj_globo_notificacion_duelo::make_buttons() {
    Game& g = game();
    World& w = world();
    bool& receiver = core::globals(g).duel.soyRecibidor;
    // In front of the balloon as it is drawn.
    const double front = (isPopup ? kDrawDepth : depth) - kFront;
    boton_avatar = w.create<obj_avatar_duelos>(
        x - kAvatarLeft, kAvatarY, front,
        [](obj_avatar_duelos& a) { a.image_xscale = a.image_yscale = kAvatarScale; });
    // Written to the shared duel state, where the accept button reads it a few frames later to
    // choose its label.
    receiver = type == "challenge.received";
    // Without a reject button the accept button stays in the middle. With both, a balloon at x 300
    // has reject at 215 and accept at 370.
    double accept_x = x;
    if (receiver) {
        // Created relative to the balloon's present y: -64 + 55 = -9 for a popup. Its on_step then
        // follows the balloon down to 82 + 55 = 137, the height at which the accept button is
        // placed from the start.
        auto no = w.create<obj_no_aceptar_duelo>(
            x - kRejectLeft, y + kRejectBelow, front,
            [&](obj_no_aceptar_duelo& b) { b.globo = ref<obj_globo_notificacion_duelo>(); });
        boton_no = no;
        accept_x = x + kAcceptRight;
    }
    auto ok = w.create<obj_ok_aceptar_duelo>(
        accept_x, kAcceptY, front,
        [&](obj_ok_aceptar_duelo& b) { b.globo = ref<obj_globo_notificacion_duelo>(); });
    boton_ok = ok;
    anim_completada = true;  // swiping is allowed from now on
}

// Hands the duel over to the fixture through the shared duel state, then asks the server. Both
// early returns come before that state is touched, so a refused attempt leaves a running duel's
// values alone.
void obj_globo_notificacion_duelo::accept() {
    Game& g = game();
    if (!core::scr_os_is_network_connected(g)) {
        core::getTranslate(g, "no_conexion",
                           "You do not have an internet connection, try again later", 1,
                           ui::kShowBox);
        return;
    }
    const Value id = core::member_of(desafio, "_id");
    if (!has_challenge(id)) {
        core::print(g, 0, "Aceptar duelo: no hay desafio");
        return;
    }
    core::DuelState& duel = core::globals(g).duel;
    duel.instaplay = 0;
    duel.fixture_canciones_terminadas = 0;
    duel.multiplayer = 1;
    // The fixture reads the challenge from the globals: this one, whatever came since.
    duel.desafioId = id;
    social_tables(g).desafioStruct = desafio;
    core::scr_analytics_event(g, "duelo_aceptado");
    // Opened before the request; scr_callback_challenge_accept closes it.
    ui::scr_cargar(g, core::getTranslate(g, "aceptando_duelo", "Accepting duel"));
    czoapi_challenge_accept(*this, id, diamantes, scr_callback_challenge_accept,
                            scr_callback_error);
}

void obj_globo_notificacion_duelo::reject() {
    Game& g = game();
    const Value id = core::member_of(desafio, "_id");
    // Set before the challenge is checked, so the balloon folds away after 10 frames even when
    // there is nothing to delete on the server.
    alarm[kFoldAlarm] = kFoldAfterRejectFrames;
    if (!has_challenge(id)) {
        core::print(g, 0, "Rechazar duelo: no hay desafio");
        return;
    }
    ui::scr_cargar(g, core::getTranslate(g, "rechazando_duelo", "Rejecting duel"));
    czoapi_challenge_delete(*this, id, scr_callback_challenge_delete, scr_callback_error_simple);
}

void obj_globo_notificacion_duelo::on_step() {
    // An entry in the notifications room is not swiped here, and a popup has to wait until its
    // buttons are made.
    if (isPopup && anim_completada) swipe_balloon(*this, swipe);
}

void obj_globo_notificacion_duelo::on_destroy() {
    // The buttons and the avatar are instances of their own and would outlive the balloon. Some
    // may be missing: reject is made for a receiver alone, and the avatar may have gone with the
    // fold.
    for (Ref<Instance>* part : {&boton_ok, &boton_no, &boton_avatar})
        if (part->exists()) (*part)->destroy();
}

// The invitation counts as a rematch while the winner object is in the room and the challenger is
// the opponent of the duel held in the shared state.
bool obj_globo_notificacion_duelo::reads_as_rematch() {
    Game& g = game();
    if (!world().first_named("obj_elganador")) return false;
    return same_id_text(core::member_of(desafio, "_adversarioId")) ==
           same_id_text(core::globals(g).duel.fixture_id_enemigo);
}

void obj_globo_notificacion_duelo::on_draw_gui() {
    if (!isPopup || !visible) return;
    // The popup is created at -1000 and moved to its drawing depth here, which is the depth
    // make_buttons already reckons with.
    depth = kDrawDepth;
    core::scr_draw_sprite_scaled(*this);
    const bool rematch = reads_as_rematch();
    // A rematch drops the title and shows the rematch question in place of the text.
    const std::string shown_title = rematch ? "" : title;
    const std::string shown_text = rematch ? texto_revancha : text;
    // Positions hang on the balloon's centre and so move with the slide. At rest, with y 82, the
    // title is at 17, the text at 37 and the diamonds at 77.
    core::scr_draw_text(*this, shown_title,
                        {.x = x - 70,
                         .y = y - 65,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .xscale = 0.55,
                         .yscale = 0.55,
                         .width = kTextWidth});
    core::scr_draw_text(*this, shown_text,
                        {.x = x - 70,
                         .y = y - 45,
                         .colour = kWhite,
                         .font = 2,
                         .halign = 0,
                         .xscale = 0.5,
                         .yscale = 0.5,
                         .width = kTextWidth});
    core::scr_draw_text(*this, core::print_text(diamantes),
                        {.x = x + 10,
                         .y = y - 5,
                         .colour = kWhite,
                         .font = 2,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.6,
                         .yscale = 0.6});
}

// [SECTION] its buttons -----------------------------------------------------------------------

void obj_ok_aceptar_duelo::on_create() {
    if (auto spr = game().sprites().find("spr_boton_aceptar_duelo")) sprite_index = *spr;
    click_gui = 1;
    obj_parent_botones::on_create();
    // The label waits 5 frames, which gives make_buttons' value of soyRecibidor time to be in
    // place whatever the order of creation.
    alarm[kLabelAlarm] = kLabelFrames;
}

void obj_ok_aceptar_duelo::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index != kLabelAlarm) return;
    const bool receiver = core::globals(game()).duel.soyRecibidor;
    // A received challenge is accepted; any other type of invitation is simply played.
    label = core::getTranslate(game(), receiver ? "aceptar" : "jugar");
}

void obj_ok_aceptar_duelo::on_click() {
    // The balloon's next alarm step runs accept, so the work is done by the balloon and not by the
    // button. A button whose balloon is gone does nothing.
    if (globo) globo->alarm[kAcceptAlarm] = 1;
}

void obj_ok_aceptar_duelo::on_draw_gui() {
    draw_label(*this, label, core::globals(game()).palette.color_azul_violet);
}

void obj_no_aceptar_duelo::on_create() {
    if (auto spr = game().sprites().find("spr_boton_aceptar_duelo")) sprite_index = *spr;
    click_gui = 1;
    obj_parent_botones::on_create();
}

// Keeps the button attached during the slide and any later movement; without a balloon it stays
// where it is.
void obj_no_aceptar_duelo::on_step() {
    if (!globo) return;
    x = globo->x - kRejectLeft;
    y = globo->y + kRejectBelow;
}

// Asks first, as a rejection deletes the challenge. The box is pointed at the balloon, so the
// answer reaches reject without passing through this button again.
void obj_no_aceptar_duelo::on_click() {
    if (!globo) return;
    auto box = world().create<ui::obj_scr_mensaje>(0, 0);
    box->txt =
        core::getTranslate(game(), "confirm_rechazar_duelo", "Do you want to reject this duel?");
    box->soy_yes = 1;
    box->no_grande = 1;  // OK fires the balloon's alarm 1
    box->cual_pregunta = globo;
}

void obj_no_aceptar_duelo::on_draw_gui() {
    draw_label(*this, core::getTranslate(game(), "rechazar"),
               core::globals(game()).palette.color_rosa_oscuro);
}

void obj_avatar_duelos::on_create() {
    if (auto spr = game().sprites().find("spr_avatar_generico_chico")) sprite_index = *spr;
    click_gui = 1;
    obj_avatar_parent::on_create();
    isButton = false;
}

// [SECTION] replies and showing ---------------------------------------------------------------

void scr_callback_challenge_accept(Instance& self, const Value&) {
    Game& g = self.game();
    ui::scr_descargar(g);
    if (g.rooms().exists("room_fixture"))
        g.world().room_goto("room_fixture");
    else
        core::print(g, 2, "Duel accepted; this build has no fixture screen");
}

// A rejection is counted here, after the server has answered, whereas an acceptance is counted
// when its request is sent.
void scr_callback_challenge_delete(Instance& self, const Value&) {
    Game& g = self.game();
    core::scr_analytics_event(g, "duelo_rechazado");
    ui::scr_descargar(g);
}

// Creates the popup above the screen, at y -64, and fills it from the entry. The members go in
// before the custom values, because the balloon's face is built from type, title and text.
void show_invitation_balloon(Game& game, const Value& entry) {
    auto balloon =
        game.world().create<obj_globo_notificacion_duelo>(kCanvasWidth / 2.0, kStartY, kPopupDepth);
    if (!balloon) return;
    ui::setBotonParams(*balloon, entry);
    ui::setCustomValues(*balloon);
}

}  // namespace lf::social
