#pragma once
// The reference-score table: every chart's best score, and per song the pair the quick duel
// draws its opponent from ([score of the 100th place, best score], taken from hard).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lf::assets {

struct SongScores {
    int song = 0;
    std::string title;
    std::array<int64_t, 3> best{};  // easy, normal, hard
};

// The 100th place of a song's leaderboard, suggested as this share of the best score.
inline constexpr double kHundredthShare = 0.5;

std::array<int64_t, 2> reference_pair(const SongScores& scores);
std::string reference_json(const std::vector<SongScores>& table);

}  // namespace lf::assets
