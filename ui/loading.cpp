/*
 * Shows a loading spinner over a darkened screen for as long as some work holds it. scr_cargar
 * opens the overlay or adds a hold to the open one, and scr_descargar releases a hold; both find
 * it through a reference kept in the game's state. The last release destroys the overlay, whose
 * on_destroy lifts the darkening and enters the pending room. The small spinner is independent of
 * this count.
 */
#include "ui/loading.h"

#include "core/draw_text.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/tween.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

constexpr double kSpinnerSpeed = 0.5;
constexpr double kSmallSpinnerFrames = 30;

// The loading screen is one at a time: held while it is open.
struct OpenLoader {
    Ref<obj_cargando> loader;
};

Ref<obj_cargando> open_loader(Game& game) {
    return game.world().controller(game.state<OpenLoader>().loader);
}

}  // namespace

void obj_cargando::on_create() {
    if (auto spr = game().sprites().find("spr_cargando")) sprite_index = *spr;
    image_speed = kSpinnerSpeed;
}

void obj_cargando::on_destroy() {
    if (oscuro) oscuro->event_user(0);
    // An unknown room name is passed over: the overlay still closes and the current room stays.
    if (goroom == 1 && !cualroom.empty() && game().rooms().exists(cualroom))
        world().room_goto(cualroom);
}

void obj_cargando::on_draw_gui() {
    game().draw_self(*this);
    if (!texto) return;
    core::scr_draw_text(*this, *texto,
                        {.x = x,
                         .y = y + sprite_height(),
                         .colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.9,
                         .yscale = 0.9,
                         .width = world().room_width(),
                         .outline = true});
}

void scr_cargar(Game& game, const std::optional<std::string>& text, bool goRoom,
                const std::string& room, Instance* caller) {
    core::print(game, 0, std::string("Cargando: ") + text.value_or(""));
    World& w = game.world();
    if (auto open = open_loader(game)) {
        // A later opener without a text keeps the one on show, while a later room replaces the
        // pending one.
        if (text) open->texto = text;
        ++open->cantidad_objetos_cargando;
        if (goRoom) open->goroom = 1, open->cualroom = room;
        return;
    }
    // No count is added here, because the field starts at 1 and that is the first opener's hold.
    auto loader = w.create<obj_cargando>(kCanvasWidth / 2.0, kCanvasHeight * 0.7, kLoaderDepth,
                                         [&](obj_cargando& c) {
                                             c.texto = text;
                                             if (goRoom) c.goroom = 1, c.cualroom = room;
                                         });
    Instance& behind = caller ? *caller : static_cast<Instance&>(*loader);
    loader->oscuro = scr_oscurecer(behind);
}

void scr_descargar(Game& game, bool cancelRoom) {
    auto loader = open_loader(game);
    if (!loader) {
        core::print(game, 0, "Quise descargar pero no habia objetos cargando");
        return;
    }
    // Must precede the release, since destroying the overlay leads to on_destroy, which reads
    // these fields. The room is dropped even when other holds remain.
    if (loader->goroom == 1 && cancelRoom) loader->goroom = 0, loader->cualroom.clear();
    // After three openings the count is 3, so the first two releases leave 2 and 1 and the third
    // closes the overlay.
    if (--loader->cantidad_objetos_cargando <= 0) loader->destroy();
}

// --- the small spinner ------------------------------------------------------------------

void obj_loading::on_create() {
    if (auto spr = game().sprites().find("spr_loading")) sprite_index = *spr;
    // Automatic animation is off; the alarm advances one frame every 30 steps and rearms itself.
    image_speed = 0;
    image_xscale = image_yscale = 0;
    core::create_animation(*this, 0.5, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    alarm[0] = kSmallSpinnerFrames;
}

void obj_loading::on_alarm(int index) {
    if (index != 0) return;
    image_index += 1;
    alarm[0] = kSmallSpinnerFrames;
}

void obj_loading::on_draw_gui() {
    game().draw_self(*this);
}

}  // namespace lf::ui
