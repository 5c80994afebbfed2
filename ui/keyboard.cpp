/*
 * Runs a text-entry box from opening to destruction through three alarms: it grows in, makes its
 * keys, then waits while they write into texto. User event 0 leads to confirm, which checks the
 * length, hands the text over and schedules the close; a tap above the keys schedules the same
 * close with no hand-over. Closing folds the keys and shrinks the box, which is destroyed when
 * that animation has had its time.
 */
#include "ui/keyboard.h"

#include <algorithm>
#include <optional>

#include "core/core_globals.h"
#include "core/palette.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/device/toasts.h"
#include "ui/back_controller.h"
#include "ui/button.h"
#include "ui/keyboard_keys.h"
#include "ui/keyboard_layout.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/upper_case.h"

namespace lf::ui {

namespace {

constexpr int kBuildAlarm = 0, kFinishAlarm = 2;
constexpr double kBuildFrames = 10;
constexpr double kFinishFrames = 15;  // a quarter second after the close began
constexpr int kSilver = core::rgb(0xC0C0C0);

// Reaches every key in the world, not just those of one box; scrCrearTeclado refuses to open a
// second one. Confirm and close both call this, and a key already folding ignores the second
// alarm.
void fold_keys(World& w) {
    for (const auto& k : w.every<obj_parent_teclado>())
        k->alarm[kKeyFoldAlarm] = 1;
}

}  // namespace

// [SECTION] opening and building ------------------------------------------------------------

void obj_texto::on_create() {
    if (auto spr = game().sprites().find("spr_teclado_caja")) sprite_index = *spr;
    image_speed = 0;
    image_xscale = image_yscale = 0;
    core::create_animation(*this, 0.15, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    oscuro = scr_oscurecer(*this);
    alarm[kBuildAlarm] = kBuildFrames;
}

void obj_texto::build_keys() {
    World& w = world();
    // Keys are linked and labelled here, after creation, so the label from the layout replaces a
    // character key's default one. A name that makes no key is skipped.
    for (const KeyPlace& place : load_key_places(game())) {
        auto made = create_key(w, place.object, key_screen_x(place.x), key_screen_y(place.y));
        if (!made) continue;
        made->cualsigo = ref();
        made->l = place.label;
        made->vkey = utf8_upper(place.label);
    }
}

// [SECTION] confirm, cancel, close ----------------------------------------------------------

void obj_texto::on_user_event(int index) {
    if (index == 0) confirm();
}

void obj_texto::confirm() {
    // The pending alarm also covers the frames after a cancelling tap, so a late Enter cannot hand
    // over text that was just cancelled.
    if (unavez == 1 || alarm[kTextBoxCloseAlarm] >= 0) return;  // already handed over
    Game& g = game();
    const int length = static_cast<int>(utf8_length(texto));
    if (length < minimo) {
        core::getTranslate(g, "ingr_minimo", minimo, 1, kShowBox);
        return;
    }
    // Both limits are inclusive: with 4 and 15, a text of 3 or 16 characters is refused and the
    // box stays open for more typing.
    if (length > maximo) {
        core::getTranslate(g, "ingr_maximo", maximo, 1, kShowBox);
        return;
    }
    hand_over();
    fold_keys(world());
    alarm[kTextBoxCloseAlarm] = 1;
}

void obj_texto::hand_over() {
    Instance* receiver = cualsoy.get();
    if (!receiver) return;
    if (auto* button = dynamic_cast<obj_parent_botones*>(receiver))
        button->text_teclado = texto;
    else if (auto* other = dynamic_cast<TextReceiver*>(receiver))
        other->text_teclado = texto;
    // Sent after text_teclado is set, so the handler can read it. A receiver of neither kind still
    // gets the event.
    receiver->event_user(9);
}

void obj_texto::on_alarm(int index) {
    if (index == kBuildAlarm) build_keys();
    if (index == kTextBoxCloseAlarm) close();
    if (index == kFinishAlarm) finish();
}

void obj_texto::close() {
    if (unavez == 1) return;
    unavez = 1;
    alarm[kBuildAlarm] = -1;  // closed before its keys were made: none are made
    fold_keys(world());
    core::create_animation(*this, 0.25,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "image_alpha", core::undefined, 0});
    scr_oscuro_cerrar(*this);
    // 15 frames cover the 0.25 s shrink; a shorter wait would destroy the box in mid-animation.
    alarm[kFinishAlarm] = kFinishFrames;
}

void obj_texto::finish() {
    Game& g = game();
    if (auto& bars = back_state(g).hooks.scr_oculta_muestra_ui) bars(g);
    destroy();
}

// A release on no key and off the box itself, well above the top row. Not while a message box
// or the loader is in front: the tap that answers the box must not cancel the typing behind it.
bool obj_texto::tapped_above_keys() const {
    const PointerState& p = game().input().pointer(0);
    if (!p.released) return false;
    World& w = world();
    if (w.exists<obj_scr_mensaje>() || w.exists<obj_cargando>()) return false;
    std::optional<double> top;
    for (const auto& k : w.every<obj_parent_teclado>())
        top = std::min(top.value_or(k->y), k->y);
    // With the top row at y = 400 the release must be above y = 330. Before the keys exist there
    // is no top, so no tap cancels.
    if (!top || p.y >= *top - kCancelMarginPx || bbox().contains(p.x, p.y)) return false;
    return w.at_point<obj_parent_teclado>(p.x, p.y).empty();
}

void obj_texto::on_end_step() {
    // Testing the alarm keeps a second tap from restarting the countdown.
    if (unavez == 0 && alarm[kTextBoxCloseAlarm] < 0 && tapped_above_keys())
        alarm[kTextBoxCloseAlarm] = 3;
}

// [SECTION] drawing -------------------------------------------------------------------------

void obj_texto::on_draw_gui() {
    Game& g = game();
    if (sprite_index < 0) return;
    g.draw_self(*this);
    const double left = x - sprite_width() / 2;
    draw_entry_text(
        *this, titulo,
        {.x = left + 17, .y = y - 23, .colour = kSilver, .scale = 0.466, .alpha = image_alpha});
    draw_entry_text(*this, texto,
                    {.x = left + 18,
                     .y = y - 5,
                     .colour = core::globals(g).palette.color_azul_violet,
                     .scale = 0.6,
                     .alpha = image_alpha});
}

// [SECTION] opening from a caller -----------------------------------------------------------

Ref<obj_texto> scrCrearTeclado(Instance& self, const std::string& titulo,
                               const std::string& texto) {
    World& w = self.world();
    if (w.exists<obj_texto>()) return {};
    auto box = w.create<obj_texto>(kCanvasWidth * 0.5, kCanvasHeight * 0.425, kTextBoxDepth);
    if (!box) return box;
    box->cualsoy = self.ref();
    box->titulo = titulo;
    box->texto = texto;
    // A starting text over 15 characters is kept as it is: the character keys then add nothing,
    // and confirm refuses it until it is shortened.
    box->minimo = 4;
    box->maximo = 15;
    return box;
}

}  // namespace lf::ui
