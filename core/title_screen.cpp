/*
 * Fades the logo in, runs the loading text and decides how the player leaves the title. The
 * decision is user event 9 of the logo, which its alarm 1 also raises. With a user or a login it
 * calls continue_after_title; otherwise it clears cargando on the text object and asks a hook for
 * the start button.
 */
#include "core/title_screen.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/hooks.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"

namespace lf::core {

namespace {

constexpr double kLogoFadeSeconds = 1.5;
constexpr double kDotFrames = 0.5 * 60;
// Taken off once per step after loading ends, so from alpha 1 the text object lasts about 1000
// steps before it destroys itself.
constexpr double kTextFadePerFrame = 0.001;

// An unregistered hook counts as having no user.
bool has_user(Game& game) {
    auto& h = hooks(game).have_user;
    return h && h(game);
}

}  // namespace

// --- the logo ---------------------------------------------------------------------------

void obj_seq_intro::on_create() {
    print(game(), 1, "Creado el logo");
    if (auto logo = game().sprites().find("spr_logo")) sprite_index = *logo;
    image_index = 6;
    image_speed = 0;
    image_alpha = 0;
    print(game(), 1, "juego:", "cdz2");
    create_animation(*this, kLogoFadeSeconds, {"image_alpha", 0, 1});
}

void obj_seq_intro::on_alarm(int index) {
    if (index == 1) event_user(9);
}

void obj_seq_intro::on_user_event(int index) {
    if (index == 9) title_decision();
}

void obj_seq_intro::title_decision() {
    Game& g = game();
    print(g, 1, "---- CARGA FINALIZADA CORRECTAMENTE ----");
    const bool account = has_user(g);
    // Either one is enough to go on. With a login but no user, continue_after_title finds no user
    // again and takes the branch without the sync.
    if (account || globals(g).isLogged) {
        if (!account) print(g, 2, "Usuario logeado en google pero sin usuario, raro");
        continue_after_title(*this);
        return;
    }
    print(g, 1, "Primera carga, usuario sin logear y sin usuario");
    // Clearing cargando stops the drawing at once, ends the dot alarm at its next ring and starts
    // the countdown in on_step.
    if (auto text = g.world().first<obj_seq_text>()) text->cargando = false;
    World& w = g.world();
    if (auto& make = hooks(g).create_start_button)
        make(g, w.room_width() / 2, w.room_height() * 0.84);
}

// --- the loading text -------------------------------------------------------------------

void obj_seq_text::on_create() {
    // A light plate under the text: the dark blue would not read on the dark title background.
    if (auto plate = game().sprites().find("spr_seq_text_fondo")) sprite_index = *plate;
    image_speed = 0;
    textoCargando = getTranslate(game(), "Cargando", "Loading");
    color_cargando = rgb(0x004299);
    cargando = true;
    puntitos = 3;
    puntitos_text = "...";
    alarm[0] = kDotFrames;
}

void obj_seq_text::on_alarm(int index) {
    if (index != 0) return;
    if (!cargando) {
        puntitos_text = "";
        return;
    }
    // The wrap comes before the decrement, so the count never drops below zero, which the cast to
    // size_t needs. From the starting 3 the dots run 2, 1, 0, then 2, 1, 0 again; three dots show
    // only until the first alarm.
    if (puntitos == 0) puntitos = 3;
    --puntitos;
    alarm[0] = kDotFrames;
    puntitos_text = std::string(static_cast<size_t>(puntitos), '.');
}

void obj_seq_text::on_step() {
    if (cargando) return;
    image_alpha -= kTextFadePerFrame;
    if (image_alpha <= 0) destroy();
}

void obj_seq_text::on_draw() {
    if (!cargando) return;
    game().draw_self(*this);
    scr_draw_text(*this, textoCargando + puntitos_text,
                  {.x = world().room_width() / 2,
                   .y = y - 2,
                   .colour = color_cargando,
                   .font = 0,
                   .halign = 1,
                   .valign = 0});
}

// --- leaving the title ------------------------------------------------------------------

void continue_after_title(Instance& caller) {
    Game& g = caller.game();
    Hooks& h = hooks(g);
    if (has_user(g)) {
        if (h.start_private_sync) h.start_private_sync(caller);
    } else if (h.continueToInicio) {
        h.continueToInicio(g);
    }
}

}  // namespace lf::core
