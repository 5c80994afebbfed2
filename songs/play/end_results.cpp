/*
 * Pure arithmetic on the counters passed in, with no game state read.
 */
#include "songs/play/end_results.h"

namespace lf::songs {

double hit_percentage(int hits, int ended) {
    // 3 hits of 4 ended notes give 75; 100.0 keeps the division from truncating.
    return ended > 0 ? hits * 100.0 / ended : 0;
}

const char* winner_key(int score_p1, int score_p2) {
    if (score_p1 > score_p2) return "gano_jugador_1";
    if (score_p1 < score_p2) return "gano_jugador_2";
    return "empate";
}

}  // namespace lf::songs
