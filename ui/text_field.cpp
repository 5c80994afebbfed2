/*
 * Shows a titled value and lets the player change it through the keyboard. The click hands the
 * title and current value to the keyboard; user event 9 then makes the field read text_teclado. A
 * new value is stored here and flagged on the save button, which is looked up by name, so the
 * field works on screens without one.
 */
#include "ui/text_field.h"

#include "core/core_globals.h"
#include "core/palette.h"
#include "core/print.h"
#include "core/tween.h"
#include "engine/game.h"
#include "ui/keyboard.h"

namespace lf::ui {

namespace {

constexpr int kDarkGrey = core::rgb(0x404040);

}  // namespace

void obj_texto_clickeable::on_create() {
    // A sprite set beforehand is kept; the default is looked up only when there is none.
    if (sprite_index < 0)
        if (auto spr = game().sprites().find("spr_texto_clickeable")) sprite_index = *spr;
    obj_parent_botones::on_create();
    core::create_animation(*this, 0.15,
                           {"image_xscale", 0, escalaBoton, "image_yscale", 0, escalaBoton});
    setIcon(game().sprites().find("spr_icon_edit"));
}

void obj_texto_clickeable::on_click() {
    if (!editable) return;
    // While obj_buscaramigo exists the click goes to its user event 0 and no keyboard is opened
    // here.
    if (auto search = world().first_named("obj_buscaramigo")) {
        search->event_user(0);
        return;
    }
    scrCrearTeclado(*this, titulo, texto);
}

void obj_texto_clickeable::on_user_event(int index) {
    obj_parent_botones::on_user_event(index);
    if (index == 9) take_text();
}

void obj_texto_clickeable::take_text() {
    Game& g = game();
    core::create_animation(*this, 0.15, {"image_yscale", 0.8 * escalaBoton, escalaBoton});
    // Without a key the typed text is dropped, since the value would have no name to be saved
    // under.
    if (!key) {
        core::print(g, 0, "####### No se Configuró bien el botón de " + texto);
        return;
    }
    if (!text_teclado || text_teclado->empty()) {
        core::print(g, 0, "Ningun dato ingresado");
        return;
    }
    const std::string& typed = *text_teclado;
    // Unchanged input stops here, so the save button is not flagged for it. oldValue holds the
    // last value accepted, not the one it replaced: after "Ana" becomes "Luis", both texto and
    // oldValue are "Luis".
    if (typed == texto || typed == oldValue) return;
    oldValue = typed;
    mark_save_button();
    texto = typed;
}

void obj_texto_clickeable::mark_save_button() {
    Ref<Instance> save = world().first_named("obj_boton_guardar_cambios");
    if (!save) return;
    // The horizontal scale serves as the target, so the button ends evenly scaled: at 0.8 the
    // height goes from 0.72 back to 0.8.
    core::create_animation(*save, 0.15,
                           {"image_yscale", 0.9 * save->image_xscale, save->image_xscale});
    if (!save->set_field("cambios_sin_guardar", 1))
        core::print(game(), 2, "obj_boton_guardar_cambios has no field cambios_sin_guardar");
}

void obj_texto_clickeable::on_draw() {
    if (!visible || sprite_index < 0) return;
    Game& g = game();
    image_index = editable ? 0 : 1;
    g.draw_self(*this);
    // The offsets count from the left edge, which takes the sprite's origin to be at its centre.
    const double left = x - sprite_width() / 2;
    const int colour = editable ? core::globals(g).palette.color_azul_violet : kDarkGrey;
    draw_entry_text(*this, titulo,
                    {.x = left + 17,
                     .y = y - 23,
                     .colour = colour,
                     .scale = 0.466,
                     .alpha = 0.45 * image_alpha});
    draw_entry_text(*this, texto,
                    {.x = left + 18,
                     .y = y - 5,
                     .colour = colour,
                     .scale = 0.6,
                     .alpha = (editable ? 1 : 0.5) * image_alpha});
    // Keeps 17 between the icon and the right edge, for an icon drawn around its centre. With x
    // 300, width 200 and an icon 20 wide it is placed at 373 and ends at 383, the edge being at
    // 400.
    if (editable) drawIcon(x + sprite_width() / 2 - iconWidth / 2 - 17, y);
}

}  // namespace lf::ui
