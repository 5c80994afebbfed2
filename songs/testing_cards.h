#pragma once
// What the test bot asks of the song list: a card whose song can be played, readied for play.
namespace lf {
class Game;
}

namespace lf::songs {

void register_test_bot_cards(Game& game);

}  // namespace lf::songs
