// The testing run's key of the game controller, apart from the controller's own file, which the
// request layer reads.
#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/game_controller.h"
#include "core/print.h"
#include "engine/game.h"

namespace lf::core {

// Y, in a testing run, switches the under-construction marks.
void obj_gameController::on_step() {
    Game& g = game();
    if (!globals(g).testing || !g.input().key_pressed('y')) return;
    bool& marks = czoapi_globals(g).underConstruction;
    marks = !marks;
    print(g, 1,
          std::string("Under Construction ") + (marks ? "-- ACTIVADO --" : "--DESACTIVADO--"));
}

}  // namespace lf::core
