#pragma once
// The rows of a song leaderboard as the list view keeps them, and where and how big each part
// of them is drawn; the tournament standings draw theirs the same way. Positions are relative
// to the list view's first position.
#include <cstdint>
#include <string>
#include <string_view>

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::ui {

inline constexpr int kPodiumPlaces = 3;
inline constexpr double kRowHeight = 80;  // the background grows this much per row
inline constexpr double kBackgroundBase = 320;
inline constexpr double kFirstRowDy = 425;  // the fourth row, below the podium
inline constexpr std::size_t kNameLength = 20;
inline constexpr std::size_t kShortName = 14;
inline constexpr double kPlaceDx = 46, kAvatarDx = 119, kNameDx = 205, kScoreDx = 313;
inline constexpr double kAvatarDy = 15;         // below its row's line
inline constexpr int kOwnRowColour = 0xFFFF00;  // #00FFFF in the runtime's 0xBBGGRR form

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
// Where row `index`'s avatar stands: its podium spot, or below the row's line.
Offset avatar_spot(int index, double step);
// A row's colour: the player's own in cyan, the podium's others white, the rest violet.
int ranking_row_colour(Game& game, int index, bool own);

// What differs between the lists: the rows' spacing and how their texts are drawn.
struct RankingStyle {
    double step;     // between the rows below the podium
    double text_dy;  // a row's texts below its line
    double place_scale;
    int podium_score_font;
    int name_font, score_font;  // of the rows below the podium
};

// One row's texts, ready to draw; the place shows only below the podium.
struct RankingRowText {
    std::string place, name, score;
    double scale;  // the name's and the score's
    int colour, place_colour;
};

// A list's text, centred on (x, y), in `self`'s scope.
void draw_ranking_text(Instance& self, const std::string& s, double x, double y, int colour,
                       double scale, int font);
// Row `index` in `self`'s scope, from the list's first position (x0, y0).
void draw_ranking_row(Instance& self, const RankingStyle& style, double x0, double y0, int index,
                      const RankingRowText& row);
// A row below the podium with its texts at `y`.
void draw_ranking_line(Instance& self, const RankingStyle& style, double x0, double y,
                       const RankingRowText& row);

}  // namespace lf::ui
