#pragma once
// A combo count that drifts off a player's buttons and fades: up from player 1's, down from
// player 2's, gone after a second.
#include "engine/instance.h"

namespace lf::songs {

inline constexpr int kRisingComboFrames = 60;
inline constexpr double kRisingComboReach = 400;  // from player 1's green or red button

class obj_puntajesube : public Instance {
  public:
    LF_OBJECT(obj_puntajesube)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override;

    // Near player 1's buttons: player 1's combo, rising. Decided where it was made, so that
    // rising out of reach does not turn it round.
    bool player1 = true;
};

}  // namespace lf::songs
