#pragma once
// The song list room_menu, where a chart that cannot be played leads. Its screen comes later;
// until then the room shows the bars over the under-construction box.
namespace lf {
class Game;
}

namespace lf::songs {

void register_song_list_room(Game& game);

}  // namespace lf::songs
