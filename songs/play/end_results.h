#pragma once
// The results of a finished song, worked out from the play counters.
#include <string>

namespace lf::songs {

// Hits over ended notes, in percent; 0 when no note ended.
double hit_percentage(int hits, int ended);
// The headline key of two players, decided on their scores as played.
const char* winner_key(int score_p1, int score_p2);

}  // namespace lf::songs
