#include "songs/play/play_display.h"

#include <algorithm>
#include <cmath>

#include "core/draw_text.h"
#include "engine/game.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

int use_sprite(Instance& inst, const char* name) {
    auto sprite = inst.game().sprites().find(name);
    inst.sprite_index = sprite.value_or(-1);
    inst.image_speed = 0;
    return inst.sprite_index;
}

std::string two_digits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

void obj_barra_vidas::on_create() {
    use_sprite(*this, "spr_barra_vidas");
    image_index = last_frame();
}

double obj_barra_vidas::last_frame() const {
    const SpriteInfo* info = world().sprites().get(sprite_index);
    return info ? info->frames - 1 : 0;
}

void obj_multiplicador::on_create() {
    use_sprite(*this, "spr_multiplicador");
    image_index = 0;
}

void obj_tiemporestante::start(double seconds) {
    segundos = seconds;
    empezo = true;
}

void obj_tiemporestante::on_draw_gui() {
    if (!empezo) return;
    const double left = fin ? 0 : std::max(0.0, segundos - play_globals(game()).time);
    const int whole = static_cast<int>(std::ceil(left));
    core::scr_draw_text(*this, "0" + std::to_string(whole / 60) + ":" + two_digits(whole % 60));
}

Ref<obj_barra_vidas> lives_bar(Game& game, bool player2) {
    for (const auto& b : game.world().every<obj_barra_vidas>())
        if ((dynamic_cast<obj_barra_vidasp2*>(b.get()) != nullptr) == player2) return b;
    return {};
}

}  // namespace lf::songs
