/*
 * Adds the profile popup to the shared menu room, and points the friendship module's show_profile
 * hook at scr_mostrar_info_usuario.
 */
#include "social/statistics_room.h"

#include "engine/game.h"
#include "social/friendship.h"
#include "social/profile_popup.h"
#include "ui/bar_layout.h"

namespace lf::social {

namespace {

constexpr double kPopupX = 10, kPopupY = 80;  // below the title bar

}  // namespace

RoomDef statistics_room() {
    RoomDef room = ui::menu_room(kStatisticsRoom);
    room.instances.push_back(place<obj_info_usuario>(kPopupX, kPopupY));
    return room;
}

void register_statistics(Game& game) {
    // Until this assignment has run, the hook does not lead here.
    friendship_hooks(game).show_profile = [](Game& g, int64_t id) {
        scr_mostrar_info_usuario(g, Value(id));
    };
}

}  // namespace lf::social
