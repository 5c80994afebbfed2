#pragma once
// What the testing tools ask of the play room: the bot-duel driver ends a song as its M key
// does.
namespace lf {
class Game;
}

namespace lf::songs {

void register_testing_play(Game& game);

}  // namespace lf::songs
