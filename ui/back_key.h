#pragma once
// The Back action: the first matching row of the table acts, later rows are not tried.
#include <optional>

namespace lf {
class Game;
}

namespace lf::ui {

// Returns the id of the "Exit?" question when the action asked it.
std::optional<int> back_action(Game& game);

}  // namespace lf::ui
