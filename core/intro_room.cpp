#include "core/intro_room.h"

#include "core/czoapi.h"
#include "core/game_controller.h"
#include "core/hooks.h"
#include "core/print.h"
#include "core/startup.h"
#include "core/title_screen.h"
#include "engine/game.h"
#include "engine/world.h"

namespace lf::core {

RoomDef intro_room() {
    RoomDef room;
    room.name = kIntroRoom;
    // obj_init_vars first: everything else in the room reads what it sets up.
    room.instances.push_back(place<obj_init_vars>(0, 0));
    room.instances.push_back(place<obj_seq_text>(kCanvasWidth / 2.0, kCanvasHeight * 0.93));
    room.instances.push_back(place<obj_czoapi>(0, 0));
    room.instances.push_back(place<obj_gameController>(0, 0));
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    room.creation_code = [](Game& game) {
        // After the remote values are in, before the first room start: its hooks apply here.
        if (auto& make = hooks(game).create_back_controller) make(game);
        auto spr = game.sprites().find("spr_fondo_menu");
        if (!spr || game.world().layers().empty()) return;
        LayerBackground bg;
        bg.sprite = *spr;
        bg.stretch = true;
        game.world().layers()[0].background = bg;
    };
    return room;
}

void setup_core(Game& game) {
    install_print(game);
}

}  // namespace lf::core
