#include "songs/song_list_room.h"

#include "engine/game.h"

namespace lf::songs {

void register_song_list_room(Game& game) {
    if (game.rooms().exists("room_menu")) return;
    RoomDef room;
    room.name = "room_menu";
    game.rooms().add(room);
}

}  // namespace lf::songs
