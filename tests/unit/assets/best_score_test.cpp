// Perfect-play scores of small charts worked out by hand from the scoring rules.
#include <gtest/gtest.h>

#include "tools/charts/best_score.h"

namespace lf::assets {
namespace {

// `count` taps `spacing` seconds apart from `first`, cycling through the lanes.
Chart taps(int count, double first, double spacing) {
    Chart chart;
    for (int i = 0; i < count; ++i)
        chart.notes.push_back({1 + i % 4, first + i * spacing, 0});
    return chart;
}

struct Case {
    const char* name;
    Chart chart;
    double music;
    Difficulty difficulty;
    int64_t score;
    int dropped;
};

Chart hold_under_taps() {
    // A 60-frame hold; nine taps 3 frames apart make the 10th hit, so ×2 comes 27 frames in.
    Chart chart{{{1, 2.005, 60}}};
    for (int k = 1; k <= 10; ++k)
        chart.notes.push_back({2, 2.005 + 0.05 * k, 0});
    return chart;
}

Chart chord_of_four(double time) {
    return Chart{{{1, time, 0}, {2, time, 0}, {3, time, 0}, {4, time, 0}}};
}

std::vector<Case> cases() {
    return {
        // ×1 for hits 1-10, ×2 for 11-20, ×3 for 21-30, ×4 from 31 on.
        {"multiplier steps", taps(45, 2.005, 0.5), 1000, Difficulty::normal, 10 + 20 + 30 + 60, 0},
        {"hold of 5 frames is a tap", Chart{{{1, 2.005, 5}}}, 1000, Difficulty::normal, 1, 0},
        {"hold of 6 lasts the 10-frame minimum", Chart{{{1, 2.005, 6}}}, 1000, Difficulty::normal,
         1 + 10, 0},
        {"hold of 60 frames", Chart{{{1, 2.005, 60}}}, 1000, Difficulty::normal, 1 + 60, 0},
        {"hold scores the multiplier of each frame", hold_under_taps(), 1000, Difficulty::normal,
         1 + 9 + 2 + 27 * 1 + 33 * 2, 0},
        // Round at 20 s: the 12th special note's diamond doubles ×2 to ×4; the bonus covers
        // hits 13-24 (×8 from hit 20), then falls back to ×4.
        {"round and bonus", taps(30, 21.605, 0.5), 80, Difficulty::normal, 10 + 4 + 32 + 32 + 24,
         0},
        // Hard: 15 special notes, 20 bonus notes; the bonus outlasts the chart.
        {"round and bonus on hard", taps(30, 21.605, 0.5), 80, Difficulty::hard, 10 + 10 + 20 + 80,
         0},
        // One note spawns per frame: the fourth of a chord is late by more than 0.05 s.
        {"late fourth note dropped after 10 s", chord_of_four(20.005), 1000, Difficulty::normal, 3,
         1},
        {"late notes kept in the first 10 s", chord_of_four(5.005), 1000, Difficulty::normal, 4, 0},
        {"nothing spawns in the last 0.3 s", Chart{{{1, 10.005, 0}, {1, 11.5, 0}}}, 10.0,
         Difficulty::normal, 1, 0},
    };
}

TEST(BestScore, HandWorkedCharts) {
    for (const Case& c : cases()) {
        const auto report = best_score(c.chart, c.music, c.difficulty);
        EXPECT_EQ(report.score, c.score) << c.name;
        EXPECT_EQ(report.dropped, c.dropped) << c.name;
    }
}

TEST(BestScore, CountsRoundsAndBonuses) {
    const auto report = best_score(taps(30, 21.605, 0.5), 80, Difficulty::normal);
    EXPECT_EQ(report.rounds, 1);
    EXPECT_EQ(report.bonuses, 1);
    EXPECT_EQ(report.max_multiplier, 8);
}

}  // namespace
}  // namespace lf::assets
