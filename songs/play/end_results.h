#pragma once
// The results of a finished song, worked out from the play counters.
#include <string>

namespace lf::songs {

// Hits over ended notes, in percent; 0 when no note ended.
double hit_percentage(int hits, int ended);
// A whole percentage without decimals, any other with two: "75", "78.33".
std::string percent_text(double percent);
// The headline key of two players, decided on their scores as played.
const char* winner_key(int score_p1, int score_p2);

}  // namespace lf::songs
