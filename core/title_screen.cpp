#include "core/title_screen.h"

#include <algorithm>
#include <cctype>

#include "core/core_globals.h"
#include "core/hooks.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/translate.h"
#include "core/user_controller.h"
#include "engine/game.h"
#include "engine/platform.h"

namespace lf::core {

namespace {

constexpr double kLogoFadeFrames = 1.5 * 60;
constexpr double kDotFrames = 0.5 * 60;
constexpr double kTextFadePerFrame = 0.001;

bool has_user(Game& game) {
    auto& h = hooks(game).have_user;
    return h && h(game);
}

void sync_or_continue(Instance& caller) {
    Hooks& h = hooks(caller.game());
    if (has_user(caller.game()) && h.start_private_sync) {
        h.start_private_sync(caller);
    } else if (h.continueToInicio) {
        h.continueToInicio(caller.game());
    }
}

void draw_text_centered(Game& game, const std::string& text, double x, double y, int colour,
                        double alpha) {
    if (!game.has_platform()) return;
    Renderer& video = game.platform().video();
    DrawState saved = video.state();
    video.state().colour = colour;
    video.state().alpha = alpha;
    video.state().font = 0;
    video.state().halign = 1;
    video.state().valign = 0;
    video.draw_text(text, x, y);
    video.state() = saved;
}

}  // namespace

// --- the logo ---------------------------------------------------------------------------

void obj_seq_intro::on_create() {
    print(game(), 1, "Creado el logo");
    image_index = 6;
    image_speed = 0;
    image_alpha = 0;
    print(game(), 1, "juego:", "cdz2");
}

void obj_seq_intro::on_step() {
    image_alpha = std::min(1.0, image_alpha + 1 / kLogoFadeFrames);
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
    Hooks& h = hooks(g);
    if (has_user(g)) {
        if (h.start_private_sync) h.start_private_sync(*this);
        return;
    }
    if (globals(g).isLogged) {
        print(g, 2, "Usuario logeado en google pero sin usuario, raro");
        if (h.continueToInicio) h.continueToInicio(g);
        return;
    }
    print(g, 1, "Primera carga, usuario sin logear y sin usuario");
    if (auto text = g.world().first<obj_seq_text>()) text->cargando = false;
    World& w = g.world();
    w.create<obj_button_start_game>(w.room_width() / 2, w.room_height() * 0.84);
}

// --- the loading text -------------------------------------------------------------------

void obj_seq_text::on_create() {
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
    draw_text_centered(game(), textoCargando + puntitos_text, world().room_width() / 2, y - 2,
                       color_cargando, 1);
}

// --- the start button -------------------------------------------------------------------

void obj_button_start_game::on_create() {
    // A plain box until the button family gives it its sprite.
    if (auto spr = game().sprites().find("spr_pixel")) {
        sprite_index = *spr;
        image_xscale = 200;
        image_yscale = 70;
    }
    animando = false;
    updateText();
}

void obj_button_start_game::updateText(bool /*pulse*/) {
    Game& g = game();
    const bool signed_in = globals(g).googleLoginActive && globals(g).isLogged;
    if (signed_in) {
        title = getTranslate(g, "jugar", "play");
        std::transform(title.begin(), title.end(), title.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return;
    }
    title = getTranslate(g, "jugar", "PLAY");
    if (globals(g).googleLoginActive && (primerSesion(g) || title.empty()))
        title = getTranslate(g, "invitado", "Guest");
}

void obj_button_start_game::on_pointer_released() {
    event_user(10);
}

void obj_button_start_game::on_user_event(int index) {
    if (index == 10) click();
}

void obj_button_start_game::click() {
    Game& g = game();
    print(g, 1,
          globals(g).isLogged ? " --- SESION CON GOOGLE --- " : " --- SESION COMO INVITADO --- ");
    print(g, 1, "Numero de sesion: ", member_of(globals(g).userData, "cantidad_sesiones"));
    if (auto& load = hooks(g).scr_cargar) load(g, "");
    sync_or_continue(*this);
}

void obj_button_start_game::on_draw() {
    draw_text_centered(game(), title, x, y - 16, globals(game()).palette.color_verde_oscuro, 1);
}

}  // namespace lf::core
