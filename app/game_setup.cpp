#include "app/game_setup.h"

#include "engine/game.h"

namespace lf {

void setup_game(Game& game) {
    // The start-up room; start-up's own objects are placed in it by the core.
    if (!game.rooms().exists(kFirstRoom)) {
        RoomDef intro;
        intro.name = kFirstRoom;
        game.rooms().add(intro);
    }
    game.start(kFirstRoom);
}

void add_game_commands(ScriptRunner&, Game&) {}

}  // namespace lf
