#pragma once
// The auto-player: presses player 1's lane keys as each note reaches the hit line and holds
// them through long notes, through the same input as a player's keys.
namespace lf {
class Game;
class ScriptRunner;
}  // namespace lf

namespace lf::songs {

void set_autoplay(Game& game, bool on);
bool autoplay_on(Game& game);
// Script commands of play: `autoplay on|off`.
void add_play_commands(ScriptRunner& runner, Game& game);

}  // namespace lf::songs
