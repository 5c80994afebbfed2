#pragma once
// The quick duel's opponents go by handles from a shipped list: one for Spanish devices, one
// for every other language. Each handle is letters only, 4 to 9 of them.
#include <string>
#include <vector>

namespace lf {
class Game;
}

namespace lf::compete {

inline constexpr const char* kHandlesFile = "quick_duel_handles.json";

// The handles of the list the language uses; entries that are no handle are left out.
std::vector<std::string> opponent_handles(Game& game, const std::string& language);
// One handle of the device language's list, each as likely.
std::string draw_opponent_handle(Game& game);

}  // namespace lf::compete
