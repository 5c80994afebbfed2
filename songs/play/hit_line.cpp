/*
 * Each line, when created, tells the play driver how far it lies from its player's edge of the
 * room: the bottom for player 1, the top for player 2. Without a driver nothing is set.
 */
#include "songs/play/hit_line.h"

#include "engine/game.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

namespace {

void use_line_sprite(Instance& line) {
    if (auto sprite = line.game().sprites().find("spr_linea_sincronizacion"))
        line.sprite_index = *sprite;
}

}  // namespace

void obj_linea_sincronizacion::on_create() {
    use_line_sprite(*this);
    if (obj_creanotas* driver = play_driver(game()))
        driver->set_hit_margin(false, world().room_height() - y);
}

void obj_linea_sincronizacionp2::on_create() {
    use_line_sprite(*this);
    image_yscale = -1;  // mirrored, keeping the lanes' order
    if (obj_creanotas* driver = play_driver(game())) driver->set_hit_margin(true, y);
}

}  // namespace lf::songs
