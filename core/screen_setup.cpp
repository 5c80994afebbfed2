/*
 * Sizes the first view from the canvas constants and resets the scale factors to 1. screen_ratio
 * gives the factor that the camera height is divided by.
 */
#include "core/screen_setup.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/canvas.h"

namespace lf::core {

double screen_ratio(double w, double h, double room_height) {
    if (h > room_height) return 1;
    // A display as tall in proportion as the canvas gives 1; 360 x 640 gives 1 - (2.33 - 1.78) =
    // 0.44.
    return 1 - (static_cast<double>(kCanvasHeight) / kCanvasWidth - h / w);
}

void scr_config_resolucion(Game& game, bool first) {
    // The window letterboxes the canvas, so the canvas is the display the game sees.
    const double w = kCanvasWidth, h = kCanvasHeight;
    print(game, 0, "-- Screen Width : ", w, " Screen Height: ", h, " --");
    if (first) print(game, 1, "--------- Iniciando Configuraciones de pantalla! ---------");
    CoreGlobals& g = globals(game);
    g.escaladoX = g.escaladoY = 1;
    World& world = game.world();
    // With w and h taken from the canvas, both branches give 1, so the camera height equals the
    // canvas height.
    const double r = screen_ratio(w, h, world.room_height());
    View& v = world.views[0];
    v.camera_w = kCanvasWidth;
    v.camera_h = kCanvasHeight / r;
    v.port_h = kCanvasHeight;
}

}  // namespace lf::core
