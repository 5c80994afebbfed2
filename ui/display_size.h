#pragma once
// The display's size as the screen set-up asks for it; a computer build may pass its own.
#include <optional>

namespace lf {
class Game;
}

namespace lf::ui {

double scr_display_get_width(Game& game, std::optional<double> override = std::nullopt);
double scr_display_get_height(Game& game, std::optional<double> override = std::nullopt);

}  // namespace lf::ui
