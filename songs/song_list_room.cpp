#include "songs/song_list_room.h"

#include "engine/game.h"
#include "ui/bar_layout.h"

namespace lf::songs {

void register_song_list_room(Game& game) {
    if (game.rooms().exists("room_menu")) return;
    game.rooms().add(ui::coming_soon_room("room_menu"));
}

}  // namespace lf::songs
