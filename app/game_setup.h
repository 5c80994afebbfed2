#pragma once
// Puts the game itself into a Game: every subsystem registers its rooms and hooks, then the
// first room opens.
#include "engine/scenario/script.h"

namespace lf {

class Game;

inline constexpr const char* kFirstRoom = "room_intro";

void setup_game(Game& game);
// Script commands and values that belong to the game's subsystems (store, globals, play).
void add_game_commands(ScriptRunner& runner, Game& game);

}  // namespace lf
