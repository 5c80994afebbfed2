/*
 * Runs a modal message box and its buttons through alarms. The box grows in over a darkened
 * screen, and its first alarm makes the OK button, plus Cancel for a question. A click arms the
 * box's OK or cancel alarm; the answer runs the matching callback and arms the close alarm, which
 * fades the box and then destroys it. The buttons hold a reference to the box, place themselves by
 * it every step and destroy themselves once it is gone.
 */
#include "ui/message_box.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/sound.h"
#include "core/translate.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "ui/loading.h"
#include "ui/upper_case.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr int kButtonsAlarm = 0, kCloseAlarm = 1, kOkAlarm = 3, kCancelAlarm = 4;
constexpr double kButtonsFrames = 60 / 4.0;
constexpr double kTextWrap = 260;

}  // namespace

// [SECTION] the box ------------------------------------------------------------------------

void obj_scr_mensaje::on_create() {
    use_sprite(*this, "spr_mensaje_caja");
    image_speed = 0;
    x = kCanvasWidth / 2.0;
    y = kMessageBoxY;
    depth = kMessageBoxDepth;
    image_xscale = image_yscale = 0;
    core::create_animation(*this, 0.25,
                           {"image_xscale", 0, 1, "image_yscale", 0, 1, "image_alpha", 0, 1});
    oscuro = scr_oscurecer(*this);
    // The 15 frame wait also gives the creator time to set soy_yes, which is read only when the
    // buttons are made.
    alarm[kButtonsAlarm] = kButtonsFrames;
}

void obj_scr_mensaje::on_alarm(int index) {
    if (index == kButtonsAlarm) make_buttons();
    if (index == kOkAlarm) answer_ok();
    if (index == kCancelAlarm) answer_cancel();
    if (index == kCloseAlarm) close();
}

void obj_scr_mensaje::make_buttons() {
    // The box is handed over as part of creation, because a button that finds no box in its step
    // destroys itself.
    auto with_box = [this](obj_scr_mensaje_boton& b) { b.box = ref<obj_scr_mensaje>(); };
    boton_ok = world().create<obj_scr_mensaje_ok>(x, y, depth - 1, with_box);
    if (soy_yes == 1) boton_no = world().create<obj_scr_mensaje_no>(x, y, depth - 1, with_box);
}

void obj_scr_mensaje::run_in_asker(const Callback<>& script) {
    if (!script) return;
    // The asker may have been destroyed while the box was open; the script then runs with the box
    // as its scope.
    Instance* scope = cual_pregunta.get();
    script(scope ? *scope : *this);
}

void obj_scr_mensaje::answer_ok() {
    // This only arms the asker's alarm, so queEjecuto below runs before the asker reacts to it. A
    // plain notice leaves the asker's alarms alone but still runs queEjecuto.
    if (soy_yes == 1 && cual_pregunta.exists()) cual_pregunta->alarm[no_grande == 0 ? 0 : 1] = 1;
    run_in_asker(queEjecuto);
    core::print(game(), 0, "Cerrando cartel de OK");
    alarm[kCloseAlarm] = 1;
}

void obj_scr_mensaje::answer_cancel() {
    run_in_asker(queEjecutoCuandoCancelo);
    alarm[kCloseAlarm] = 1;
}

void obj_scr_mensaje::close() {
    // Further close requests during the fade must not lift the darkening or start the animation
    // again.
    if (unavez != 0) return;
    unavez = 1;
    scr_oscuro_cerrar(*this, false);
    // The box stays alive until the animation completes, so its buttons can still read it during
    // the fade.
    core::create_animation(
        *this, 0.24,
        {"image_alpha", core::undefined, 0, "image_xscale", core::undefined, 1, "image_yscale",
         core::undefined, 1, "onComplete", core::TweenScript(core::scr_destroy)});
}

void obj_scr_mensaje::on_draw_gui() {
    game().draw_self(*this);
    // The text waits for the OK button, so it is not drawn over the box while that is still
    // growing.
    if (boton_ok.exists()) draw_message();
}

void obj_scr_mensaje::draw_message() {
    core::scr_draw_text(*this, txt,
                        {.colour = kWhite,
                         .font = 2,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.6,
                         .yscale = 0.6,
                         .width = kTextWrap});
}

void obj_mensaje_construccion::on_create() {
    // The base goes first because it sets its own sprite, which the next line replaces.
    obj_scr_mensaje::on_create();
    use_sprite(*this, "spr_mensaje_construccion");
    txt = core::getTranslate(game(), "en_construccion");
}

void obj_mensaje_construccion::draw_message() {
    core::scr_draw_text(*this, utf8_upper(txt),
                        {.x = x,
                         .y = y + 83,
                         .colour = core::globals(game()).palette.color_blanco_grisaceo,
                         .font = 2,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.7,
                         .yscale = 0.7,
                         .width = kTextWrap});
}

// [SECTION] its buttons --------------------------------------------------------------------

void obj_scr_mensaje_boton::on_create() {
    obj_parent_botones::on_create();
    click_gui = 1;
    boton_confirmatorio = true;
}

void obj_scr_mensaje_boton::on_step() {
    obj_scr_mensaje* b = box.get();
    if (!b) {
        destroy();
        return;
    }
    // Worked out afresh every step, so the button follows its box in position, size and depth.
    y = b->y + b->sprite_height() / 2;
    x = place_x(*b);
    depth = b->depth - 1;
}

void obj_scr_mensaje_boton::left_pressed(bool) {
    if (tween_borro != 1) press();
}

void obj_scr_mensaje_boton::press() {
    applyScale(0.9);
    _pressed = 1;
    yPressed = game().input().pointer(0).y;
    core::scr_play_sound(game(), "sound_boton", false, 1);
}

void obj_scr_mensaje_ok::on_create() {
    obj_scr_mensaje_boton::on_create();
    use_sprite(*this, "spr_mensaje_ok");
    TextParams& t = activeTitle();
    t._text = core::getTranslate(game(), "aceptar");
    t._xx = t._yy = 0;
    t._colorText = kWhite;
    t._font = 2;
    t._xscale = t._yscale = 0.7;
}

void obj_scr_mensaje_ok::on_step() {
    obj_scr_mensaje_boton::on_step();
    // The base step may just have destroyed this button for want of a box, and the code below
    // dereferences box.
    if (!alive() || !box.exists()) return;
    const InputState& in = game().input();
    // Enter gives no press effect while a loading overlay exists.
    if (in.key_pressed(key::Enter) && !world().exists<obj_cargando>() && tween_borro != 1) {
        press();
    }
    if (in.key_released(key::Enter)) {
        box->alarm[1] = 1;
        alarm[9] = 1;
    }
}

void obj_scr_mensaje_ok::on_click() {
    // The answer is left to the box's own alarm, so its callbacks run in the box's alarm handler
    // and not inside this click.
    if (box.exists()) box->alarm[kOkAlarm] = 1;
    alarm[9] = 1;
}

double obj_scr_mensaje_ok::place_x(const obj_scr_mensaje& b) const {
    // For a box at x 200 and 240 wide, a question puts OK at 260 and Cancel at 140; a notice
    // centres OK at 200.
    return b.soy_yes == 1 ? b.x + b.sprite_width() / 4 : b.x;
}

void obj_scr_mensaje_no::on_create() {
    obj_scr_mensaje_boton::on_create();
    use_sprite(*this, "spr_mensaje_no");
    image_index = 0;
    TextParams& t = activeTitle();
    t._text = core::getTranslate(game(), "cancelar");
    t._xx = t._yy = 0;
    t._colorText = kWhite;
    t._font = 2;
    t._xscale = t._yscale = 0.63;
}

void obj_scr_mensaje_no::on_click() {
    if (box.exists()) box->alarm[kCancelAlarm] = 1;
    alarm[9] = 1;
}

double obj_scr_mensaje_no::place_x(const obj_scr_mensaje& b) const {
    return b.x - b.sprite_width() / 4;
}

}  // namespace lf::ui
