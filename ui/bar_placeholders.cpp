/*
 * Sends the player home from a screen button, or opens the under-construction box on creation.
 */
#include "ui/bar_placeholders.h"

#include "engine/game.h"
#include "ui/message_box.h"

namespace lf::ui {

void obj_resumen::on_create() {
    // Set before the base's on_create, which reads the sprite's size.
    if (auto spr = game().sprites().find("spr_boton_menu")) sprite_index = *spr;
    obj_parent_botones::on_create();
    click_gui = 1;
}

void obj_resumen::on_click() {
    world().room_goto("room_inicio");
}

void obj_room_blockeada::on_create() {
    world().create<obj_mensaje_construccion>(0, 0, 0);
}

}  // namespace lf::ui
