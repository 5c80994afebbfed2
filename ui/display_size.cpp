/*
 * Gives back the caller's width or height when one is passed, zero included, and otherwise the
 * device's.
 */
#include "ui/display_size.h"

#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

double scr_display_get_width(Game& game, std::optional<double> override) {
    return override.value_or(game.platform().device().display_size().width);
}

double scr_display_get_height(Game& game, std::optional<double> override) {
    return override.value_or(game.platform().device().display_size().height);
}

}  // namespace lf::ui
