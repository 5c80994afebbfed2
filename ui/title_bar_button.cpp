/*
 * Gives title-bar buttons their shared creation, press and drawing. A derived on_create calls
 * title_create, which runs the common set-up and then fills in label and target; on_click later
 * sends the world to that target.
 */
#include "ui/title_bar_button.h"

#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"

namespace lf::ui {

void obj_parent_boton_titulos::on_create() {
    if (sprite_index < 0) {
        if (auto spr = game().sprites().find("spr_boton_titulo")) sprite_index = *spr;
    }
    obj_parent_botones::on_create();
    isTitleButton = true;
    click_gui = 1;
}

void obj_parent_boton_titulos::title_create(const char* key, const char* room) {
    // The qualified call bypasses virtual dispatch: a derived on_create calls title_create, so a
    // virtual call here would recurse without end.
    obj_parent_boton_titulos::on_create();
    if (key) texto = core::getTranslate(game(), key);
    if (room) roomGoTo = room;
}

void obj_parent_boton_titulos::on_click() {
    // With an empty target the click does nothing.
    if (!roomGoTo.empty()) world().room_goto(roomGoTo);
}

void obj_parent_boton_titulos::left_released() {
    if (_pressed != 1) return;
    applyScale(1);
    image_blend = kWhite;
    _pressed = 0;
}

// The sprite at its own scales, not the screen's, then the label; no icon, badge or record.
void obj_parent_boton_titulos::on_draw_gui() {
    if (!mostrar || !visible || image_alpha <= 0.1 || sprite_index < 0) return;
    game().draw_self(*this);
    core::scr_draw_text(*this, texto,
                        {.x = x + kTitleTextX,
                         .y = y + kTitleTextY,
                         .colour = kWhite,
                         .font = 2,
                         .halign = 0,
                         .valign = 1,
                         .xscale = kTitleTextScale,
                         .yscale = kTitleTextScale});
}

}  // namespace lf::ui
