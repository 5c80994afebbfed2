/*
 * Builds the list's cards in one pass when the builder is created. song_list gives the order,
 * spacing the step for the current room and next_background each card's frame; listo turns 1 once
 * the cards exist.
 */
#include "songs/song_list.h"

#include "core/print.h"
#include "core/record_member.h"
#include "core/remote_config.h"
#include "core/utils.h"
#include "engine/game.h"
#include "songs/catalogue.h"
#include "ui/back_controller.h"

namespace lf::songs {

namespace {

constexpr double kBuilderTail = 81;
constexpr int kOnlineFrame = 3;

const SpriteInfo* card_sprite(Game& game) {
    auto s = game.sprites().find("spr_boton1");
    return s ? game.sprites().get(*s) : nullptr;
}

}  // namespace

// A missing sprite counts as 221 high. A 200 px card gives a step of 210 in room_menu and 130 in
// room_online; other rooms ignore the sprite.
double obj_creabotones::spacing() const {
    const SpriteInfo* info = card_sprite(game());
    const double h = info ? info->height : kOtherRoomSpacing;
    const std::string room = world().room_name();
    if (room == "room_menu") return h + kCardGap;
    if (room == "room_online") return h - kOnlineSpacingCut;
    return kOtherRoomSpacing;
}

int obj_creabotones::next_background() {
    if (world().room_name() == "room_online") return kOnlineFrame;
    const SpriteInfo* info = card_sprite(game());
    // The cycle stays at least 1, since two frames would otherwise make the modulo below divide by
    // zero. Six frames give a cycle of four: 0, 1, 2, 3, then 0 again.
    const int cycle = info ? std::max(1, info->frames - 2) : 1;
    const int frame = imagenCambiante;
    imagenCambiante = (imagenCambiante + 1) % cycle;
    return frame;
}

void obj_creabotones::on_create() {
    Game& g = game();
    canciones_cantidad_gratuitas = static_cast<int>(
        core::number_or_zero(core::getConfigValue(g, "canciones_cantidad_gratuitas")));
    core::print(g, 0, "Cantidad de canciones: " + std::to_string(canciones_cantidad_gratuitas));
    const double step = spacing();
    texts = card_texts(g);
    if (auto back = ui::back_state(g).back)
        core::print(g, 0, "Ordenamiento:", core::scr_implode("-", Value(back->ordenamiento_array)));
    const std::vector<int> order = song_list(g);
    cuanto = step * (cantidad_canciones(g) + 3) + (kBuilderTail + step) * y;
    for (size_t b = 0; b < order.size(); ++b) {
        // The place in the order sets the height, not the song number: with a step of 210, slot 2
        // sits 420 below y.
        const int slot = static_cast<int>(b);
        cards.push_back(
            scr_crea_boton1(g, order[b], slot, x, y + slot * step, texts, next_background()));
    }
    listo = 1;
}

void obj_creabotones::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("listo", listo) && v.visit("cuanto", cuanto) &&
        v.visit("canciones_cantidad_gratuitas", canciones_cantidad_gratuitas) &&
        v.visit("imagenCambiante", imagenCambiante);
}

}  // namespace lf::songs
