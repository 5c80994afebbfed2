/*
 * Builds room definitions that carry the bars. add_bars appends the elements at fixed places,
 * menu_room puts them over a background layer with the backdrop as creation code, and
 * coming_soon_room adds the under-construction object to that. Two registration calls connect this
 * to the game: one fills in rooms that have no screen, the other hands the bar table to the back
 * controller.
 */
#include "ui/bar_layout.h"

#include <optional>

#include "engine/game.h"
#include "ui/avatar.h"
#include "ui/back_controller.h"
#include "ui/bar_buttons.h"
#include "ui/bar_placeholders.h"
#include "ui/bars.h"
#include "ui/currency_counters.h"
#include "ui/interface_bar.h"
#include "ui/menu_backdrop.h"
#include "ui/share.h"
#include "ui/shop_buttons.h"
#include "ui/title_buttons.h"
#include "ui/user_badge.h"

namespace lf::ui {

namespace {

// The bottom bar is five equal slots with a button centred in each, so slot 2 sits at the middle
// of the canvas, the x obj_interfaz also gets.
constexpr double kSlot = kCanvasWidth / 5;

double slot_x(int i) {
    return kSlot * i + kSlot / 2;
}

constexpr double kAvatarScale = 0.66;  // the avatar fills the badge's picture

// Placed at its own scale, which it keeps as its button scale.
template <class T>
PlacedInstance place_scaled(double x, double y, double scale) {
    // Only the create step is replaced; the position still comes from place. The new step has to
    // assign the layer itself.
    PlacedInstance p = place<T>(x, y);
    p.create = [scale](World& world, double px, double py, double depth, int layer) {
        return Ref<Instance>(world.create<T>(px, py, depth, [&](T& inst) {
            inst.layer = layer;
            // The scale must be in place when the button base's on_create reads image_xscale,
            // since that is where escalaBoton is fixed. Set later, the first press or release
            // would bring the instance back to scale 1.
            inst.image_xscale = inst.image_yscale = scale;
        }));
    };
    return p;
}

// The title bar's button of a screen whose bars are hidden: its way back.
std::optional<PlacedInstance> title_of(const std::string& room) {
    // These rooms have both bars hidden in bar_room_table, so a new entry here should agree with
    // its row there. Other rooms get no title button.
    if (room == "room_estadisticas") return place<obj_titulo_estadisticas>(0, 0);
    if (room == "room_configuracion") return place<obj_titulo_configuraciones>(0, 0);
    if (room == "room_datos_usuario") return place<obj_titulo_datos_usuario>(0, 0);
    if (room == "room_notificaciones") return place<obj_titulo_notific>(0, 0);
    return std::nullopt;
}

}  // namespace

void add_bars(RoomDef& room) {
    auto& list = room.instances;
    // Top bar: the badge with the player's avatar, friends and the bell; below
    // them the two counters, the shop's plus button and the small share button.
    list.push_back(place<obj_usuario>(kBadgeX, kBadgeY));
    // Offset from the badge's own constants, so the picture moves with the badge when kBadgeX or
    // kBadgeY changes.
    list.push_back(place_scaled<obj_avatar>(kBadgeX - 53, kBadgeY - 1, kAvatarScale));
    list.push_back(place<obj_boton_amigos>(238, kTopRowY));
    list.push_back(place<obj_boton_notificaciones>(330, kTopRowY));
    list.push_back(place<obj_diamantes>(44, kSecondRowY));
    list.push_back(place<obj_estrellitas>(166, kSecondRowY));
    list.push_back(place<obj_shop_add_more>(276, kSecondRowY));
    list.push_back(place<obj_mini_compartir>(330, kSecondRowY));
    // Bottom bar.
    list.push_back(place<obj_boton_home>(slot_x(0), kBottomRowY));
    list.push_back(place<obj_botonplay>(slot_x(1), kBottomRowY));
    list.push_back(place<obj_boton_online>(slot_x(2), kBottomRowY));
    list.push_back(place<obj_boton_torneos>(slot_x(3), kBottomRowY));
    list.push_back(place<obj_boton_shop>(slot_x(4), kBottomRowY));
    list.push_back(place<obj_interfaz>(kCanvasWidth / 2, kBottomBarY));
}

RoomDef menu_room(const std::string& name) {
    RoomDef room;
    room.name = name;
    Layer background;
    background.name = "Background";
    background.depth = 10000;
    room.layers.push_back(background);
    add_bars(room);
    if (auto title = title_of(name)) room.instances.push_back(*title);
    room.creation_code = set_menu_backdrop;
    return room;
}

RoomDef coming_soon_room(const std::string& name) {
    RoomDef room = menu_room(name);
    room.instances.push_back(place<obj_room_blockeada>(0, 0));
    return room;
}

void register_coming_soon_rooms(Game& game) {
    for (const char* name : {"room_torneos", "room_estadisticas", "room_configuracion",
                             "room_datos_usuario", "room_notificaciones"})
        if (!game.rooms().exists(name)) game.rooms().add(coming_soon_room(name));
}

void register_bars(Game& game) {
    // obj_back reaches the table through this hook, which keeps the back controller free of a
    // direct call into the bars.
    back_state(game).hooks.scr_oculta_muestra_ui = scr_oculta_muestra_ui;
}

}  // namespace lf::ui
