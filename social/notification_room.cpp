/*
 * Builds the list screen in the room's creation code and scrolls it by moving the entries
 * themselves, not a view. The scroll object draws nothing; its own y is the scroll offset, which
 * the shared drag code changes, and the entries then move by the same amount the other way.
 */
#include "social/notification_room.h"

#include <algorithm>

#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "social/notification_balloon.h"
#include "social/notification_list.h"
#include "ui/bar_layout.h"
#include "ui/list_builder.h"
#include "ui/menu_backdrop.h"
#include "ui/title_buttons.h"

namespace lf::social {

namespace {

constexpr double kListX = kCanvasWidth / 2.0, kListY = 140;
constexpr double kListTop = 70, kButtonY = 780, kListBottom = kButtonY - 60;
constexpr double kFrontDepth = -100;
constexpr double kLabelScale = 0.42;

void make_screen(Game& game) {
    World& w = game.world();
    w.create<ui::obj_titulo_notific>(0, 0, kFrontDepth);
    w.create<obj_borrar_notificaciones>(kListX, kButtonY, kFrontDepth);
    make_notification_list(game, kListX, kListY);
    w.create<obj_scroll_notificaciones>(0, 0);
}

}  // namespace

// [SECTION] the read-all button -------------------------------------------------------------

void obj_borrar_notificaciones::on_create() {
    if (auto spr = game().sprites().find("spr_boton_menu")) sprite_index = *spr;
    click_gui = 1;
    obj_parent_botones::on_create();
}

void obj_borrar_notificaciones::on_click() {
    read_notifications(game());
}

void obj_borrar_notificaciones::on_draw_gui() {
    ownDrawGui();
    core::scr_draw_text(*this, core::getTranslate(game(), "borrar_notificaciones"),
                        {.colour = 0xFFFFFF,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

// [SECTION] the drag ------------------------------------------------------------------------

void obj_scroll_notificaciones::on_create() {
    drag.yinicial = drag.yfinal = 0;
}

void obj_scroll_notificaciones::on_step() {
    World& w = world();
    auto entries = w.every<obj_globo_notificacion>();
    // Starting at the bottom limit keeps the drag range from going below 0, so a short list gets a
    // range of 0.
    double lowest = kListBottom;
    // Adding y undoes the scrolling so far. An entry 80 high at 700 with an offset of 200 reaches
    // 700 + 200 + 40 = 940, and the range is 940 - 720 = 220.
    for (auto& e : entries)
        if (e && !e->isPopup) lowest = std::max(lowest, e->y + y + e->sprite_height() / 2);
    drag.yfinal = lowest - kListBottom;
    const double before = y;
    ui::simplePinch_updateViewMenu2(*this, drag);
    const double moved = y - before;
    for (auto& e : entries) {
        if (!e || e->isPopup) continue;
        e->y -= moved;
        e->visible = e->y > kListTop && e->y < kListBottom;
    }
    // The builder moves along because a refresh rebuilds the list at the builder's place; left
    // behind, the new entries would jump while the offset stayed.
    if (auto builder = w.first<ui::obj_crea_botones_notificaciones>()) builder->y -= moved;
}

RoomDef notification_room(Game& game) {
    RoomDef room;
    room.name = kNotificationsRoom;
    room.layers.push_back(ui::menu_backdrop(game));
    ui::add_bars(room);
    room.creation_code = make_screen;
    return room;
}

}  // namespace lf::social
