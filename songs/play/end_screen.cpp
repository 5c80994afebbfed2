#include "songs/play/end_screen.h"

#include "core/draw_text.h"
#include "engine/game.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

void obj_fin::on_draw_gui() {
    const PlayGlobals& p = play_globals(game());
    std::string text = std::to_string(p.puntaje);
    if (world().room_name() == "room_dosjugadores")
        text = std::to_string(p.puntaje) + " - " + std::to_string(p.puntajep2);
    core::scr_draw_text(*this, text, {.xscale = 1.5, .yscale = 1.5});
}

}  // namespace lf::songs
