#pragma once
// The song clock and the play counters that the driver, the notes and the lane buttons share.
// A play room resets them when it opens (initGlobalVarsGameplay).
#include <optional>
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
}

namespace lf::songs {

struct PlayGlobals {
    double time = 0;    // song clock in seconds; negative during the lead-in
    double deltaT = 1;  // frame time x 60, clamped to [1, 1.35]
    int puntaje = 0, multiplicador = 1, acertadas = 0, miss = 0, combo = 0, combomax = 0;
    int puntajep2 = 0, multiplicadorp2 = 1, acertadasp2 = 0, missp2 = 0, combop2 = 0,
        combomaxp2 = 0;
    int notasabajo = 0, notasarriba = 0;  // notes of each player that have left play
    bool fallado = false;                 // the music is dipped after a miss
    int modoritmeo = 0;                   // the bonus mode is on
    int diamantesrecolectados = 0;
};

PlayGlobals& play_globals(Game& game);
void initGlobalVarsGameplay(Game& game);
// A play counter by its name, for scripts; nothing when the name is not one of them.
std::optional<Value> play_global_value(Game& game, const std::string& name);

}  // namespace lf::songs
