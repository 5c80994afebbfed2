#pragma once
// Pausing play in its least form: the driver, notes, tails and lane buttons freeze and the
// music pauses. Its own work adds the pause menu, the countdown on resume and the buttons.
#include "engine/instance.h"

namespace lf::songs {

void scr_pausar(Game& game);
void scr_reanudar(Game& game);
bool play_paused(Game& game);

// The game-over screen in its least form: the song stops where it is. Its own work adds the
// panel, its buttons and the revive offer.
class obj_gameover : public Instance {
  public:
    LF_OBJECT(obj_gameover)
    void on_create() override;
    void on_draw() override {}
};

}  // namespace lf::songs
