#include "songs/play/play_display.h"

#include <algorithm>

#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/video/colour.h"
#include "songs/play/play_globals.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kFlashSteps = 10;
constexpr int kFlashAlarm = 0;
constexpr int kFlashFrames = 3;
constexpr int kSwellAlarm = 0;

int score_colour() {
    return make_colour_rgb(0x4C, 0x4C, 0x51);
}

}  // namespace

void obj_barra_vidas::on_create() {
    use_sprite(*this, "spr_barra_vidas");
    image_index = last_frame();
}

void obj_barra_vidasp2::on_create() {
    obj_barra_vidas::on_create();
    image_angle = 180;
}

double obj_barra_vidas::last_frame() const {
    const SpriteInfo* info = world().sprites().get(sprite_index);
    return info ? info->frames - 1 : 0;
}

// A miss during a flash starts it over.
void obj_barra_vidas::on_user_event(int index) {
    if (index != 0) return;
    conteo = kFlashSteps;
    alarm[kFlashAlarm] = 1;
}

void obj_barra_vidas::on_alarm(int index) {
    if (index != kFlashAlarm) return;
    --conteo;
    mostrar = conteo % 2 == 0;
    if (conteo > 0)
        alarm[kFlashAlarm] = kFlashFrames;
    else
        mostrar = true;
}

// The heart stays while the bar flashes.
void obj_barra_vidas::on_draw() {
    draw_sprite_as(*this, "spr_corazon", 0, image_xscale);
    if (mostrar) game().draw_self(*this);
}

void obj_multiplicador::on_create() {
    use_sprite(*this, "spr_multiplicador");
    image_index = 0;
}

void obj_multiplicadorp2::on_create() {
    obj_multiplicador::on_create();
    image_angle = 180;
}

void obj_multiplicador::on_draw() {
    draw_sprite_as(*this, "spr_borde_multiplicador", 0, image_xscale);
    game().draw_self(*this);
}

void obj_puntaje::on_create() {
    use_sprite(*this, "spr_puntaje");
    play_globals(game()).puntaje = 0;
}

void obj_puntaje::on_draw() {
    game().draw_self(*this);
    core::scr_draw_text(*this, std::to_string(play_globals(game()).puntaje),
                        {.colour = score_colour()});
}

void obj_puntajep2::on_create() {
    use_sprite(*this, "spr_puntaje");
    image_angle = 180;
    play_globals(game()).puntajep2 = 0;
}

void obj_puntajep2::on_draw() {
    game().draw_self(*this);
    core::scr_draw_text(*this, std::to_string(play_globals(game()).puntajep2),
                        {.colour = score_colour(), .angle = 180});
}

void obj_combo::on_create() {
    PlayGlobals& p = play_globals(game());
    p.combo = p.combop2 = 0;
    image_alpha = 0;
    if (world().room_name() == "room_dosjugadores") image_angle = 270;
}

void obj_combo::on_alarm(int index) {
    if (index == kSwellAlarm) image_xscale = image_yscale = 1.25;
}

void obj_combo::on_step() {
    if (image_xscale > 1) image_xscale = image_yscale = std::max(1.0, image_xscale - 0.01);
}

void obj_combo::on_draw() {
    core::scr_draw_text(*this, std::to_string(play_globals(game()).combo),
                        {.halign = 1, .alpha = image_alpha});
}

Ref<obj_barra_vidas> lives_bar(Game& game, bool player2) {
    for (const auto& b : game.world().every<obj_barra_vidas>())
        if ((dynamic_cast<obj_barra_vidasp2*>(b.get()) != nullptr) == player2) return b;
    return {};
}

}  // namespace lf::songs
