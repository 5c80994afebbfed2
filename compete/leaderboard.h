#pragma once
// The song leaderboard's rows: the popup's load asks the game server for the first 100 rows of
// the current song at the popup's difficulty and fills its list view from the reply.
#include <string>

#include "platform/value.h"

namespace lf {
class Game;
class Instance;
}  // namespace lf

namespace lf::ui {
class obj_ranking_popup;
}

namespace lf::compete {

inline constexpr int kLeaderboardRows = 100;

// The popup's load: the loading overlay, then the request (offline: a box, and the popup closes).
void load_leaderboard(ui::obj_ranking_popup& popup);
// The reply: a list of records with "name", "score" and "user_id", best first.
void scr_callback_score_get(Instance& self, const Value& reply);
void callbackErrorRanking(Instance& self, int code, const std::string& title,
                          const std::string& detail);
// The song's length as the header shows it: minutes and seconds as two digits.
std::string header_minutes(const std::string& minutos_popup);
std::string header_seconds(const std::string& segundos_popup);

void register_leaderboard(Game& game);

}  // namespace lf::compete
