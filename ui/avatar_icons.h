#pragma once
// The icon a notification row shows for its type.
#include <optional>
#include <string>

namespace lf {
class Game;
}

namespace lf::ui {

// The icon sprite; none (and a log line) for a type outside the table.
std::optional<int> getIconByType(Game& game, const std::string& type);

}  // namespace lf::ui
