#pragma once
// The globals, the store and the player record at start-up.
#include <string>

namespace lf {
class Game;
}

namespace lf::core {

inline constexpr const char* kGameVersion = "1.5.5";

void init_vars(Game& game);
void initGlobalVars(Game& game);
// Also the duel-state reset of the online screen.
void initGlobalVarsDuels(Game& game);
void scr_global_playerprefs(Game& game);
// Whole seconds from 1970 to the local date and time now, as text.
std::string local_time_stamp();

}  // namespace lf::core
