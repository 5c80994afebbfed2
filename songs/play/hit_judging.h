#pragma once
// Scoring a hit and taking a miss: score, combo, multiplier steps, lives, the music dip and
// game over.
#include "engine/instance.h"

namespace lf::songs {

class obj_nota;
class obj_miss;

// The multiplier after a due step: x1 to x4 one at a time; in the bonus mode x1 -> x2,
// x2 -> x4, x3 -> x6, x4 or x6 -> x8; x8 stays.
int multiplier_after_step(int multiplier, bool bonus);
// The multiplier badge frame of a multiplier (x1, x2, x3, x4, x6, x8 are frames 0 to 5).
int multiplier_frame(int multiplier);

// Both run in the scope of the lane button that took the hit or the miss.
void scr_acierta(Instance& button, obj_nota& note);
// `mark` is the lane's miss mark, shown when the miss counts; null when the lane has none.
void scr_erra(Instance& button, bool player2, obj_miss* mark);
// Lives-bar frames one penalised miss takes.
double cantidad_castigo(Game& game);

}  // namespace lf::songs
