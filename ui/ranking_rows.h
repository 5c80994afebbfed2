#pragma once
// The rows of a song leaderboard as the list view keeps them, and where and how big each part
// of them is drawn. Positions are relative to the list view's first position.
#include <cstdint>
#include <string>
#include <string_view>

namespace lf::ui {

inline constexpr int kPodiumPlaces = 3;
inline constexpr double kRowHeight = 80;  // the background grows this much per row
inline constexpr double kBackgroundBase = 320;
inline constexpr double kFirstRowDy = 425;  // the fourth row, below the podium
inline constexpr std::size_t kNameLength = 20;
inline constexpr std::size_t kShortName = 14;

struct TopPlayerRow {
    std::string username;
    std::int64_t userScore = 0;
    std::int64_t id_usuario = 0;
    bool is_connected = false;
};

struct Offset {
    double dx, dy;
};

// Where the name, the score and the avatar of a podium place (0 to 2) stand.
struct PodiumSpot {
    Offset name, score, avatar;
};
PodiumSpot podium_spot(int place);

// The first `kNameLength` characters (code points) of a name.
std::string cut_name(std::string_view name);
// The scale of a row's name and score: 0.55 for a cut name shorter than `kShortName`, else 0.44.
double row_text_scale(std::string_view cut);
// The y offset of row `index` (from 3 on) with `step` between rows.
double row_dy(int index, double step);

}  // namespace lf::ui
