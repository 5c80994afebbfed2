#include "ui/bar_layout.h"

#include "engine/game.h"
#include "ui/back_controller.h"
#include "ui/bar_buttons.h"
#include "ui/bar_placeholders.h"
#include "ui/bars.h"
#include "ui/interface_bar.h"
#include "ui/title_bar_button.h"
#include "ui/user_badge.h"

namespace lf::ui {

namespace {

constexpr double kSlot = kCanvasWidth / 5;

double slot_x(int i) {
    return kSlot * i + kSlot / 2;
}

void set_backdrop(Game& game) {
    World& w = game.world();
    auto spr = game.sprites().find("spr_fondo_menu");
    const int layer = w.layer_index("Background");
    if (!spr || layer < 0) return;
    w.layers()[layer].background = LayerBackground{.sprite = *spr, .stretch = true};
}

// The title bar's back button, to the room the player came from.
PlacedInstance back_title() {
    return place<obj_parent_boton_titulos>(0, 0, {}, [](obj_parent_boton_titulos& b) {
        if (auto spr = b.game().sprites().find("spr_boton_titulo")) b.sprite_index = *spr;
        b.click_gui = 1;
        b.isTitleButton = true;
        const std::string& before = back_state(b.game()).room_anterior;
        if (!before.empty()) b.roomGoTo = before;
    });
}

bool bars_hidden_in(const std::string& room) {
    for (const BarRoomRule& rule : bar_room_table())
        if (room == rule.room) return rule.top == BarLook::hidden && rule.bottom == BarLook::hidden;
    return false;
}

}  // namespace

void add_bars(RoomDef& room) {
    auto& list = room.instances;
    // Top bar. Second row, from the left: obj_diamantes, obj_estrellitas, obj_shop_add_more,
    // obj_mini_compartir (at kSecondRowY), and obj_avatar on the badge.
    list.push_back(place<obj_usuario>(kBadgeX, kBadgeY));
    list.push_back(place<obj_boton_amigos>(238, kTopRowY));
    list.push_back(place<obj_boton_notificaciones>(330, kTopRowY));
    // Bottom bar; the fifth slot is the shop's (obj_boton_shop).
    list.push_back(place<obj_boton_home>(slot_x(0), kBottomRowY));
    list.push_back(place<obj_botonplay>(slot_x(1), kBottomRowY));
    list.push_back(place<obj_boton_online>(slot_x(2), kBottomRowY));
    list.push_back(place<obj_boton_torneos>(slot_x(3), kBottomRowY));
    list.push_back(place<obj_interfaz>(kCanvasWidth / 2, kBottomBarY));
}

RoomDef coming_soon_room(const std::string& name) {
    RoomDef room;
    room.name = name;
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    add_bars(room);
    if (bars_hidden_in(name)) room.instances.push_back(back_title());
    room.instances.push_back(place<obj_room_blockeada>(0, 0));
    room.creation_code = set_backdrop;
    return room;
}

void register_coming_soon_rooms(Game& game) {
    for (const char* name : {"room_online", "room_torneos", "room_estadisticas",
                             "room_configuracion", "room_datos_usuario", "room_notificaciones"})
        if (!game.rooms().exists(name)) game.rooms().add(coming_soon_room(name));
}

void register_bars(Game& game) {
    back_state(game).hooks.scr_oculta_muestra_ui = scr_oculta_muestra_ui;
}

}  // namespace lf::ui
