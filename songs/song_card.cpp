/*
 * Exposes a song card's state by field name and holds the game's one set of picker hooks.
 */
#include "songs/song_card.h"

#include "engine/game.h"

namespace lf::songs {

void song_card_base::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    // The chain stops at the first visit that returns false.
    v.visit("cual", cual) && v.visit("desbloqueada", desbloqueada) &&
        v.visit("todos_niveles_complet", todos_niveles_complet) &&
        v.visit("descargando", descargando);
}

SongCardHooks& song_card_hooks(Game& game) {
    return game.state<SongCardHooks>();
}

}  // namespace lf::songs
