#include "songs/play/position_label.h"

#include "engine/game.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr double kTextScale = 0.58;

}  // namespace

std::string position_text(const std::optional<int>& position) {
    return position ? "POS #" + std::to_string(*position) : std::string("...");
}

void obj_puesto_fin_cancion::on_create() {
    use_sprite(*this, "spr_puesto_fin_cancion");
}

void obj_puesto_fin_cancion::show(const std::optional<int>& position) {
    puesto = position_text(position);
    puntaje_enviado = true;
}

void obj_puesto_fin_cancion::on_draw_gui() {
    game().draw_self(*this);
    draw_centred_label(*this, puesto, kTextScale);
}

}  // namespace lf::songs
