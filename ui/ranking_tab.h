#pragma once
// The difficulty tabs of a song's popup: each opens the song's leaderboard at its difficulty,
// which it takes from where it stands (left of 100 easy, 100 to 200 normal, right of 200 hard).
#include <array>
#include <string>

#include "ui/button.h"

namespace lf::ui {

// Clear of x 100 and 200, where a tab would get no difficulty.
inline constexpr std::array<double, 3> kRankingTabX{60, 180, 300};

// 1 to 3 by x; 0 exactly at 100 or 200.
int ranking_tab_difficulty(double x);

class obj_ranking : public obj_parent_botones {
  public:
    LF_OBJECT(obj_ranking)
    void on_create() override;
    void on_click() override;
    void on_draw() override;

    int dificultad = 0;
    std::string texto;
    int el_color = 0;
};

// The three tabs side by side at height y.
void create_ranking_tabs(World& world, double y, double depth);

}  // namespace lf::ui
