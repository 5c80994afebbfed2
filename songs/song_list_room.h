#pragma once
// The song list room_menu: the cards of every song under the scrolling camera. Entering it
// empties the chart path, lets the caller zero the play counters, and brings the menu music
// back up. Also registers the home room's free song of the day.
#include <functional>

namespace lf {
class Game;
}

namespace lf::songs {

inline constexpr double kListX = 180, kFirstCardY = 236;

void register_song_list_room(Game& game, std::function<void(Game&)> on_enter = {});

}  // namespace lf::songs
