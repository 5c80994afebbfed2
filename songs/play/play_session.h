#pragma once
// What a play room does when it opens, and the level events a song sends.
#include <string>

namespace lf {
class Game;
}

namespace lf::songs {

void scr_gameplay_iniciado(Game& game);
// "start", "pierde" or "nivel_terminado_comun".
void sendLevelEvent(Game& game, const std::string& kind);

}  // namespace lf::songs
