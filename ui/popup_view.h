#pragma once
// The second camera view the popups are seen through: the popup objects stand in the room to
// the right of the screen and a view maps them onto the screen from a top edge down. Screens
// draw on the screen layer, so a popup's parts draw in the screen-layer pass through their
// view, over whatever the screen shows.
#include <functional>
#include <optional>

#include "engine/instance.h"

namespace lf::ui {

// Camera from (x, top) over the room's width and the height below top; port from (0, top) of
// the same size; shown. A room drawn whole gets view 0 as the whole screen first.
void popup_view_open(World& world, int view, double x, double top);
void popup_view_hide(World& world, std::optional<int> view);
bool popup_view_shown(const World& world, int view);
// Runs `body` with the drawing mapped and clipped as the view shows the room; nothing while
// the view is hidden.
void draw_through_view(Instance& self, int view, const std::function<void()>& body);

}  // namespace lf::ui
