#pragma once
// Sizing the views to the 360 x 840 design canvas.
namespace lf {
class Game;
}

namespace lf::core {

// The camera-height factor for a display of w x h pixels in a room `room_height` high.
double screen_ratio(double w, double h, double room_height);
void scr_config_resolucion(Game& game, bool first = false);

}  // namespace lf::core
