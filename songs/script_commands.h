#pragma once
// Script commands of songs and play: `play N easy|normal|hard [2p]` starts song N the way
// its card and the difficulty screen's Play button do.
#include <optional>
#include <string>
#include <vector>

namespace lf {
class Game;
class ScriptRunner;
}  // namespace lf

namespace lf::songs {

// Fills the play settings for song N at a difficulty and requests the play room (two-player
// with "2p"); an error text when the song cannot be started.
std::optional<std::string> start_song(Game& game, const std::vector<std::string>& args);

void add_script_commands(ScriptRunner& runner, Game& game);

}  // namespace lf::songs
