#pragma once
// The best possible score of a chart: perfect play of the one-player room, simulated frame by
// frame at 60 frames a second with the game's rules for spawning, hits, the multiplier, held
// long notes, no-miss rounds and the bonus mode.
#include <cstdint>

#include "tools/charts/chart.h"

namespace lf::assets {

struct ScoreReport {
    int64_t score = 0;
    int64_t hold_points = 0;  // the part of the score earned by held tails
    int hits = 0;
    int dropped = 0;  // notes the spawner skipped as late (none in a good chart)
    int rounds = 0;   // no-miss rounds started
    int bonuses = 0;  // bonus modes started (diamonds hit)
    int max_multiplier = 1;
};

ScoreReport best_score(const Chart& chart, double music_seconds, Difficulty difficulty);

}  // namespace lf::assets
