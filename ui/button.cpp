/*
 * Runs a button's life from press to click, plus its fade, pulse, folding away and followers. Room
 * buttons are driven by the runtime's pointer events and screen buttons by the poll in
 * on_end_step, but both meet in left_pressed, left_released and cancel_press. _pressed links
 * these: a release or cancel without a press does nothing. Clicks, follower placement and gliding
 * travel as user events 10, 11 and 12, so other objects can trigger them too.
 */
#include "ui/button.h"

#include <algorithm>
#include <cmath>

#include "core/print.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "ui/button_sparkles.h"

namespace lf::ui {

namespace {

constexpr int kPulseAlarm = 7;
constexpr int kFoldAlarm = 9;
// 210 steps, which is 3.5 seconds at 60 steps a second.
constexpr double kPulseFrames = 3.5 * 60;
// A full fade from 0 to 1 takes twelve steps: eleven reach 0.99 and the last is clamped.
constexpr double kFadeStep = 0.09;

const PointerState& pointer(Instance& self) {
    return self.game().input().pointer(0);
}

}  // namespace

// [SECTION] creation -----------------------------------------------------------------------

void obj_parent_botones::on_create() {
    yPressed = y;
    image_speed = 0;
    // A scale given before creation becomes the button's resting scale: 0.66 gives escalaBoton
    // 0.66. At scale 1 a value already in escalaPersonalizada stands, and without one the result
    // is 1.
    if (image_xscale != 1) escalaPersonalizada = image_xscale;
    escalaBoton = escalaPersonalizada.value_or(1);
    xx = x;
    yy = y;
    if (const SpriteInfo* info = game().sprites().get(sprite_index)) {
        originalWidth = info->width;
        originalHeight = info->height;
        // Half the sprite's height plus 20, so a sprite 100 high gives 70. Without a valid sprite
        // both stay empty.
        minY = maxY = info->height / 2.0 + 20;
    }
}

void obj_parent_botones::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    // The && chain stops at the first visit that yields false, so later fields are not offered
    // after that.
    v.visit("escalaBoton", escalaBoton) && v.visit("_pressed", _pressed) &&
        v.visit("este_boton", este_boton);
}

// [SECTION] press, release, cancel ---------------------------------------------------------

void obj_parent_botones::left_released() {
    if (_pressed != 1) return;
    // Stops the pending pulse; a button that has been tapped needs no more attention drawn to it.
    alarm[kPulseAlarm] = -1;
    applyScale(1);
    image_blend = kWhite;
    _pressed = 0;
    // The press is undone before this test, so a disabled button still springs back and only its
    // click is withheld.
    if (!enabled) return;
    // Goes through on_user_event to on_click. The red dot is cleared after the click has run, so
    // the handler still sees it.
    event_user(10);
    if (circulo_rojo == 1) circulo_rojo = 0;
}

void obj_parent_botones::left_leave() {
    cancel_press();
}

void obj_parent_botones::cancel_press() {
    if (_pressed != 1) return;
    _pressed = 0;
    // Back to the resting scale rather than 1, or a button with its own scale would jump in size.
    image_xscale = image_yscale = escalaBoton;
}

void obj_parent_botones::applyScale(double factor) {
    image_xscale = image_yscale = escalaBoton * factor;
}

void obj_parent_botones::on_click() {
    core::print(game(), 0,
                "Ejecutado evento 10 en boton que no tenía configurado el hijo, verificar este "
                "objeto:",
                object_name());
}

// Screen buttons take the pointer through their own poll only.
void obj_parent_botones::on_pointer_pressed() {
    if (click_gui == 0) left_pressed();
}

void obj_parent_botones::on_pointer_released() {
    if (click_gui == 0) left_released();
}

void obj_parent_botones::on_pointer_leave() {
    if (click_gui == 0) cancel_press();
}

void obj_parent_botones::on_global_released() {
    // Only the scale comes back. _pressed stays set, so a left_released that follows still counts
    // as the end of a press.
    if (click_gui == 0 && _pressed == 1) image_xscale = image_yscale = escalaBoton;
}

// Press, hold and release are checked in that order within one step, so a tap that begins and ends
// in the same step still clicks. A drag is cancelled before the release is looked at and so can't
// click. With yPressed at 400, a pointer at 410 still holds and 411 cancels; sideways movement
// counts only once it leaves the box.
void obj_parent_botones::poll_screen_pointer() {
    if (!isButton || !visible) return;
    const PointerState& p = pointer(*this);
    if (p.pressed && bbox().contains(p.x, p.y)) left_pressed();
    if (p.held && _pressed == 1) {
        if (std::abs(p.y - yPressed) > kScreenDriftPx || !bbox().contains(p.x, p.y))
            left_leave();
        else
            on_held();
    }
    if (p.released && _pressed == 1) left_released();
}

void obj_parent_botones::on_end_step() {
    fade();
    if (visible && mostrar && brillar) emit_button_sparkle(*this);
    if (click_gui == 1) {
        poll_screen_pointer();
    } else if (_pressed == 1 && std::abs(pointer(*this).y - yPressed) > kRoomDriftPx) {
        left_leave();
    }
}

void obj_parent_botones::fade() {
    // Room buttons never fade; for them mostrar takes effect at once when drawing.
    if (click_gui != 1 || !cambiar_estado) return;
    // The last step stops at 0 or 1: an alpha outside them would be drawn as it stands.
    if (!mostrar) {
        image_alpha = std::max(0.0, image_alpha - kFadeStep);
        if (image_alpha <= 0) cambiar_estado = false;
    } else {
        image_alpha = std::min(1.0, image_alpha + kFadeStep);
        if (image_alpha >= 1) cambiar_estado = false;
    }
}

// [SECTION] events -------------------------------------------------------------------------

void obj_parent_botones::on_user_event(int index) {
    if (index == 10) on_click();
    if (index == 11) place_followers();
    if (index == 12) glide_to_leader();
}

void obj_parent_botones::on_alarm(int index) {
    if (index == kPulseAlarm) pulse();
    if (index == kFoldAlarm) fold();
    // Alarm 10 turns the view in miview on and alarm 11 turns it off; an empty or out-of-range
    // index is ignored.
    if ((index == 10 || index == 11) && miview && *miview >= 0 && *miview < kViewCount)
        world().views[*miview].visible = index == 10;
}

void obj_parent_botones::on_async(const AsyncEvent& event) {
    core::rewarded_asker_reply(*this, *this, event);
}

void obj_parent_botones::pulse() {
    core::print(game(), 0, std::string("Boton ") + object_name() + " vibrando");
    if (cantidad <= 0) return;
    // cantidad is the number of pulses left. Starting from 4, the button pulses four times, and
    // the fifth alarm returns without setting another.
    --cantidad;
    core::create_animation(
        *this, 0.5,
        {"image_xscale", 1, 1.25, "image_yscale", 1, 1.25, "ease", 1, "repeat", 1, "yoyo", true});
    alarm[kPulseAlarm] = kPulseFrames;
}

void obj_parent_botones::fold() {
    // Folding runs once: a second alarm would start another tween, each ending in its own destroy.
    if (tween_borro == 1) return;
    tween_borro = 1;
    core::create_animation(
        *this, 0.25,
        {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0, "image_alpha",
         core::undefined, 0, "onComplete", core::TweenScript(core::scr_destroy)});
    // The companion buttons go at once, while this one shrinks first and is destroyed when its
    // tween completes.
    for (Ref<Instance>* companion : {&boton_ok, &boton_no})
        if (companion->exists()) (*companion)->destroy();
}

// [SECTION] leader and followers ----------------------------------------------------------

void obj_parent_botones::follow(obj_parent_botones& leader) {
    // Records the present offset on both sides: the follower uses it to glide, the leader to place
    // it. A follower at x 130 with its leader at 100 keeps 30. Position both first, and call once
    // per pair, since each call adds an entry.
    cualsigo = leader.ref<obj_parent_botones>();
    xdif = x - leader.x;
    ydif = y - leader.y;
    leader.obj_seguidor.push_back({ref<obj_parent_botones>(), xdif, ydif});
}

void obj_parent_botones::place_followers() {
    for (const Follower& f : obj_seguidor) {
        obj_parent_botones* who = f.who.get();
        // Destroyed followers stay in the list and are skipped.
        if (!who) continue;
        who->x = x + f.dx;
        who->y = y + f.dy;
        who->visible = visible;
    }
}

void obj_parent_botones::glide_to_leader() {
    obj_parent_botones* leader = cualsigo.get();
    if (!leader) return;
    const double tx = leader->x + xdif, ty = leader->y + ydif;
    // Already in place, so no tween is started; repeated events then cost nothing.
    if (x == tx && y == ty) return;
    core::print(game(), 0, "Acomodo event 12");
    core::create_animation(*this, 0.1, {"x", core::undefined, tx, "y", core::undefined, ty});
}

// [SECTION] text and icon ------------------------------------------------------------------

TextParams& obj_parent_botones::activeText() {
    // Existing values are merged over fresh defaults, so callers can set a few fields now and
    // others in a later call. The reference points into textParams and lasts as long as the button
    // keeps it.
    TextParams fresh = getDefaultTextParams();
    if (textParams) updateStructParams(fresh, *textParams);
    textParams = fresh;
    mustDrawText = true;
    return *textParams;
}

TextParams& obj_parent_botones::activeTitle() {
    TextParams fresh = getDefaultTextParams();
    if (titleParams) updateStructParams(fresh, *titleParams);
    titleParams = fresh;
    mustDrawTitle = true;
    return *titleParams;
}

void obj_parent_botones::setIcon(std::optional<int> sprite, int frame) {
    // No sprite leaves the current icon as it is; it doesn't remove it.
    if (!sprite) return;
    iconSprite = *sprite;
    iconSubImage = frame;
    mustDrawIcon = true;
    const SpriteInfo* info = game().sprites().get(*sprite);
    iconWidth = info ? info->width : 0;
}

}  // namespace lf::ui
