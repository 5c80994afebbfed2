/*
 * Builds the configuration room by taking what menu_room returns and appending its entries in one
 * column, listed from top to bottom.
 */
#include "ui/settings_room.h"

#include "engine/world.h"
#include "ui/bar_layout.h"
#include "ui/link_panel.h"
#include "ui/notification_setting.h"
#include "ui/share.h"
#include "ui/support_ticket.h"

namespace lf::ui {

namespace {

constexpr double kCentreX = 180;

}  // namespace

RoomDef settings_room() {
    RoomDef room = menu_room("room_configuracion");
    // A reference, so the entries land in the room that is returned and not in a copy.
    auto& list = room.instances;
    list.push_back(place<obj_botoncompartir>(kCentreX, 170));
    list.push_back(place<obj_instagram>(kCentreX, 320));
    list.push_back(place<obj_CZS>(kCentreX, 420));
    list.push_back(place<obj_whatsapp>(kCentreX, 520));
    list.push_back(place<obj_consulta>(kCentreX, 620));
    list.push_back(place<obj_config_notific>(kCentreX, 730));
    return room;
}

}  // namespace lf::ui
