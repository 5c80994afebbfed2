#include "songs/play/chart_delete_button.h"

#include "core/core_globals.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/sprite_use.h"
#include "songs/play_settings.h"

namespace lf::songs {

void obj_borrar::on_create() {
    if (!core::globals(game()).editando) {
        destroy();
        return;
    }
    use_sprite(*this, "spr_borrar");
}

void obj_borrar::on_pointer_pressed() {
    image_index = 1;
}

// Only a file of the save area goes: a shipped chart, or a path leading out, is kept.
void obj_borrar::on_pointer_released() {
    if (image_index != 1) return;
    Game& g = game();
    const std::string& path = play_settings(g).archivo;
    const bool deleted = !path.empty() && g.platform().files().delete_file(path);
    core::print(g, 1, deleted ? "chart deleted:" : "chart not deleted:", path);
    image_index = 0;
}

void obj_borrar::on_global_released() {
    image_index = 0;
}

}  // namespace lf::songs
