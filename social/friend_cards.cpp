/*
 * Turns alarms on the online screen's cards into friend operations. Buttons do not send anything
 * themselves: they set an alarm on their card, or open a question whose OK does so. The alarm hook
 * leads to card_alarm, which reads the user id from the card's record and passes the alarm on by
 * card type. Request and friend cards then set a second alarm, which shrinks the card and destroys
 * it.
 */
#include "social/friend_cards.h"

#include "core/analytics.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "social/account.h"
#include "social/friend_actions.h"
#include "social/friend_state_button.h"
#include "social/online_duel.h"
#include "social/user_records.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/swiped_card.h"

namespace lf::social {

namespace {

constexpr double kAnswerScale = 0.46, kAnswerLift = -5;
constexpr int kGrey = 0x808080;

// [SECTION] cards ----------------------------------------------------------------------------

template <class T>
bool is(const ui::obj_parent_lista& card) {
    // Also true for a card of a class derived from T.
    return dynamic_cast<const T*>(&card) != nullptr;
}

void restart_screen_soon(Game& game) {
    // Does nothing in a room without the reload button.
    if (auto reload = game.world().first_named("obj_boton_reload"))
        reload->event_user(kReloadRestartEvent);
}

void fold(ui::obj_parent_lista& card) {
    if (is<ui::obj_boton1_aceptar_amigos>(card)) {
        // The answer buttons and the avatar are instances of their own. The animation below
        // changes only the card, so they are removed first instead of being left at full size over
        // a shrinking card.
        for (Ref<Instance> part : {card.boton_ok, card.boton_no, Ref<Instance>(card.avatar)})
            if (part) part->destroy();
    }
    // The three fields run to 0 together, and onComplete then destroys the card, so no invisible
    // instance is left behind.
    core::create_animation(
        card, 0.25,
        {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0, "image_alpha",
         core::undefined, 0, "onComplete", core::TweenScript(core::scr_destroy)});
}

// Returns whether the alarm was one of this card's operations. The fold alarm is not among them,
// because card_alarm takes it earlier.
bool request_card(ui::obj_parent_lista& card, int alarm, int64_t id) {
    if (alarm == kCardAcceptAlarm) {
        friend_accept(card, id);
        restart_screen_soon(card.game());
    } else if (alarm == kCardDenyAlarm) {
        friend_deny(card, id);
    } else {
        return false;
    }
    // The 20 frames count from the sending of the request, not from its reply.
    card.alarm[kCardFoldAlarm] = kCardFoldDelay;
    return true;
}

// These cards stay in place after an operation: no branch sets the fold alarm, and card_alarm
// folds only the other two types.
bool connected_card(ui::obj_parent_lista& card, int alarm, int64_t id) {
    switch (alarm) {
        case kAlarmAddFriend:
            friend_add(card, id);
            return true;
        case kAlarmAcceptFriend:
            friend_accept(card, id);
            restart_screen_soon(card.game());
            return true;
        case kAlarmCancelRequest:
            friend_cancel_request(card, id);
            return true;
        case kAlarmRemoveFriend:
            // The two flags ask for the overlay text and for the longer message that says how to
            // send a new request.
            friend_remove(card, id, true, true);
            return true;
        default:
            return false;
    }
}

bool friend_card(ui::obj_parent_lista& card, int alarm, int64_t id) {
    // Duel and parts return at once, so only removal reaches the restart and the fold at the end.
    if (alarm == kCardDuelAlarm) {
        start_duel_against(card, id);
        return true;
    }
    if (alarm == kCardPartsAlarm) {
        make_friend_card_parts(card);
        return true;
    }
    if (alarm != kAlarmRemoveFriend) return false;
    Game& game = card.game();
    if (have_user(game))
        friend_remove(card, id);
    else
        core::getTranslate(game, "no_usuario_creado", Value(), 1, ui::kShowToast);
    restart_screen_soon(game);
    card.alarm[kCardFoldAlarm] = kCardFoldDelay;
    return true;
}

bool card_alarm(ui::obj_parent_lista& card, int alarm) {
    const bool folds = is<ui::obj_boton1_aceptar_amigos>(card) || is<ui::obj_cuadro_amigo>(card);
    // Tested before the id is read, because folding needs none; a card without a usable id can
    // still disappear.
    if (alarm == kCardFoldAlarm && folds) {
        fold(card);
        return true;
    }
    const auto id = whole_member(card.userData, "id_usuario");
    // Without an id there is no user to act on, so the alarm is reported as not handled.
    if (!id) return false;
    if (is<ui::obj_boton1_aceptar_amigos>(card)) return request_card(card, alarm, *id);
    if (is<ui::obj_boton1_ultimos_conectados>(card)) return connected_card(card, alarm, *id);
    if (is<ui::obj_cuadro_amigo>(card)) return friend_card(card, alarm, *id);
    return false;
}

// [SECTION] answer and remove buttons ---------------------------------------------------------

void label(ui::obj_parent_botones& button, const char* key, int colour) {
    ui::TextParams& text = button.activeText();
    text._text = core::getTranslate(button.game(), key);
    text._colorText = colour;
    text._xscale = text._yscale = kAnswerScale;
    text._yy = kAnswerLift;
    text._font = 0;
}

void ask(Instance& asker, const char* key, const char* text) {
    Game& game = asker.game();
    auto box = game.world().create<ui::obj_scr_mensaje>(0, 0);
    box->txt = core::getTranslate(game, key, text);
    box->soy_yes = 1;
    box->no_grande = 1;  // OK fires the asker's alarm 1
    // The asker is the card, not the button that was clicked, since the alarms are run by the
    // card. Alarm 1 means deny on a request card and remove on the other two, so one question box
    // serves both.
    box->cual_pregunta = asker.ref();
}

void use_sprite(Instance& self, const char* name) {
    if (auto sprite = self.game().sprites().find(name)) self.sprite_index = *sprite;
    // Stops the frames from advancing. The remove button reads frame 1 as "takes no press", so a
    // running animation would block it now and then.
    self.image_speed = 0;
}

}  // namespace

void obj_ok_aceptar_amigo::on_create() {
    obj_parent_botones::on_create();
    use_sprite(*this, "spr_boton_verde");
    label(*this, "aceptar", kWhite);
}

void obj_ok_aceptar_amigo::on_click() {
    if (!cualsigo) return;
    // Setting the alarm instead of calling friend_accept makes the card the owner of the request
    // and lets it fold afterwards.
    cualsigo->alarm[kCardAcceptAlarm] = 1;
    core::scr_analytics_event(game(), "amigo_aceptado");
}

void obj_no_aceptar_amigo::on_create() {
    obj_parent_botones::on_create();
    use_sprite(*this, "spr_boton_chico");
    label(*this, "rechazar", kGrey);
}

void obj_no_aceptar_amigo::on_click() {
    // Nothing is refused yet: OK sets the card's alarm 1, which is kCardDenyAlarm, and
    // request_card then sends the denial.
    if (cualsigo) ask(*cualsigo, "confirm_rechaz_amistad", "Refuse friend request?");
}

void obj_eliminar_amigo::on_create() {
    obj_parent_botones::on_create();
    use_sprite(*this, "spr_boton_rojo");
}

void obj_eliminar_amigo::left_pressed(bool playSound) {
    if (image_index == 1) return;
    obj_parent_botones::left_pressed(playSound);
    // The base class decides whether the press counts; only then does the button shrink.
    if (_pressed == 1) applyScale(0.9);
}

void obj_eliminar_amigo::on_click() {
    if (!cualsigo) return;
    ask(*cualsigo, "confirm_eliminar_amigo", "Do you really want to delete this friend?");
    // With the profile popup open, it also gets user event 10, and the cross, if present, has its
    // alarm 9 set. Otherwise the question is all that happens.
    if (auto popup = world().first_named("obj_info_usuario")) {
        popup->event_user(10);
        if (auto cross = world().first_named("obj_cruz")) cross->alarm[9] = 1;
    }
}

void register_friend_cards(Game& game) {
    // There is one hook for all card types, which is why card_alarm has to tell them apart. A
    // later assignment would replace this one.
    ui::card_hooks(game).alarm = card_alarm;
}

}  // namespace lf::social
