/*
 * Opens the shop from the bar and shows the notices that other buttons left pending. The plus
 * button creates nothing itself: it passes its click on to the shop button as a user event. Both
 * ask shop_can_open first, so neither puts a second shop over an open one or opens one while an
 * obj_texto exists.
 */
#include "ui/shop_buttons.h"

#include "core/draw_text.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "ui/messages.h"
#include "ui/shop.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr int kLabelGrey = 0xC0C0C0;
constexpr double kLabelDrop = 20;
constexpr double kLabelScale = 0.4;

}  // namespace

bool shop_can_open(Game& game) {
    const World& w = game.world();
    return !w.first_named("obj_texto").exists() && !w.exists<obj_shop_menu>();
}

// [SECTION] the shop button ------------------------------------------------------------------

void obj_boton_shop::on_create() {
    if (singleton()) return;
    use_sprite(*this, "spr_boton_shop");
    obj_parent_boton_interfaz::on_create();
    abajo = true;
    texto = core::getTranslate(game(), "tienda");
}

// The unlock buttons set a notice by name.
void obj_boton_shop::visit_fields(FieldVisitor& v) {
    obj_parent_boton_interfaz::visit_fields(v);
    // The second notice is visited only if the first visit returns true; a false result ends the
    // walk.
    v.visit("aviso_estrellas", aviso_estrellas) && v.visit("aviso_diamantes", aviso_diamantes);
}

void obj_boton_shop::on_click() {
    // An open shop stays open: the bar family's click would close it.
    if (world().exists<obj_shop_menu>()) return;
    obj_parent_boton_interfaz::on_click();
    // Written after the base click, so it replaces whatever scale that click left.
    image_xscale = image_yscale = escalaBoton;
    // An obj_texto can still block the shop here. Returning before show_notices keeps the notices
    // pending for a later click.
    if (!shop_can_open(game())) return;
    show_notices();
    // The tiles take their y from the panel, so kShopY sets their resting height as well.
    world().create<obj_shop_menu>(0, kShopY, kShopDepth);
}

void obj_boton_shop::show_notices() {
    if (aviso_estrellas) {
        // Cleared as it is shown, so each request gives one message. Both notices can appear in
        // the same opening.
        aviso_estrellas = false;
        createMessage(game(), core::getTranslate(game(), "necesita_estrellas"));
    }
    if (aviso_diamantes) {
        aviso_diamantes = false;
        createMessage(game(), core::getTranslate(game(), "necesita_diamant"));
    }
}

void obj_boton_shop::on_draw_gui() {
    obj_parent_boton_interfaz::on_draw_gui();
    // The label goes when the icon is hidden or nearly faded out, so it is not left standing
    // alone.
    if (!mostrar || !visible || image_alpha <= 0.1) return;
    core::scr_draw_text(*this, texto,
                        {.x = x,
                         .y = y + kLabelDrop,
                         .colour = kLabelGrey,
                         .font = 2,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

// [SECTION] the plus button ------------------------------------------------------------------

void obj_shop_add_more::on_create() {
    use_sprite(*this, "spr_shop_add_more");
    obj_parent_boton_interfaz::on_create();
    arriba = true;
    // One full turn after a quarter second, ending at the angle it started from.
    core::create_animation(*this, 0.25, {"image_angle", 0, 360, "delay", 0.25});
}

void obj_shop_add_more::on_click() {
    if (!shop_can_open(game())) return;
    // Without a shop button in the world the click does nothing.
    if (auto shop_button = world().first<obj_boton_shop>()) shop_button->event_user(10);
}

}  // namespace lf::ui
