/*
 * Lets one marker move between the stake buttons and hides or shows the whole group with the free
 * and diamonds toggles. A press calls mark(), which ties the marker to the button; the marker then
 * copies the button's position on each step, so it stays with it when the panels slide. The x3
 * button claims the marker at creation, and a hidden helper button claims it for x3 once more
 * through an alarm.
 */
#include "compete/challenge_panel_stake.h"

#include "compete/challenge_panel.h"
#include "core/core_globals.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/gate.h"
#include "ui/use_sprite.h"

namespace lf::compete {

namespace {

constexpr double kStakeScale = 0.7, kCaptionBelow = 26;
constexpr double kMarkerWidth = 44, kMarkerHeight = 4, kMarkerBelow = 48;
constexpr int kMarkerColour = 0x66CC33;  // green, in the runtime's BGR order
constexpr int kHandOverAlarm = 0;

// Does nothing when no marker exists yet. The position is copied here as well, so the marker does
// not wait for its next step to move.
void mark(World& w, obj_parent_diamantes& stake) {
    auto marker = w.first<obj_seleccion_diamantes>();
    if (!marker) return;
    marker->cualsigo = stake.ref<obj_parent_diamantes>();
    marker->cuantos_diamantes = stake.cualsoy;
    marker->x = stake.x;
    marker->y = stake.y;
}

// Shows or hides every stake button and the marker.
void show_stakes(World& w, bool shown) {
    w.with<obj_parent_diamantes>([shown](obj_parent_diamantes& s) {
        s.visible = shown;
        s.mostrar = shown;
    });
    w.with<obj_seleccion_diamantes>([shown](obj_seleccion_diamantes& m) { m.visible = shown; });
}

template <class On, class Off>
void toggle(World& w) {
    // On is the toggle just pressed. Pressing the active one again sets the same frames, so it
    // changes nothing.
    w.with<On>([](On& b) { b.image_index = 0; });
    w.with<Off>([](Off& b) { b.image_index = 1; });
}

}  // namespace

// [SECTION] stake buttons --------------------------------------------------------------------

void obj_parent_diamantes::stake_create(int value, const char* text) {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_diamante");
    // The caption's size and offset are divided by this scale to cancel it: 26 / 0.7 is about
    // 37.1, and drawn at 0.7 it is 26 px again.
    image_xscale = image_yscale = kStakeScale;
    cualsoy = value;
    // The label goes under the icon; the button's scale applies to it too.
    set_caption(*this, text, core::globals(game()).palette.color_azul_violet, 0.5 / kStakeScale,
                kCaptionBelow / kStakeScale);
}

// The press itself moves the marker.
void obj_parent_diamantes::left_pressed(bool) {
    // The base press is not called and on_click is empty, so the whole choice happens here. A
    // hidden stake cannot be chosen.
    if (!visible || !ui::scr_puedo(*this)) return;
    mark(world(), *this);
    core::scr_play_sound(game(), "sound_boton", false, 1);
}

void obj_diamantes_x0::on_create() {
    stake_create(0, "-");
    visible = mostrar = false;
}

void obj_diamantes_x3::on_create() {
    stake_create(3, "x3");
    // Takes effect only if the marker was created before this button, which is why the set-up
    // lists the marker first.
    mark(world(), *this);
}

void obj_seleccion_diamantes::on_step() {
    if (!cualsigo) return;
    x = cualsigo->x;
    y = cualsigo->y;
}

void obj_seleccion_diamantes::on_draw() {
    if (!visible || !cualsigo) return;
    Game& g = game();
    // The sprite is stretched by 44 and 4 and shifted left by half the width: with a one-pixel
    // sprite, a button at x 220 gets a bar from 198 to 242.
    if (auto pixel = g.sprites().find("spr_pixel"))
        g.platform().video().draw_sprite_ext({*pixel, 0, x - kMarkerWidth / 2, y + kMarkerBelow,
                                              kMarkerWidth, kMarkerHeight, 0, kMarkerColour, 1});
}

// [SECTION] toggles --------------------------------------------------------------------------

void obj_jugar_diamantes::on_create() {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_boton_chico");
    // Diamonds starts as the active toggle and obj_jugar_gratis starts on frame 1; the two must
    // agree with the stakes being shown at first.
    image_index = 0;
    set_caption(*this, core::getTranslate(game(), "diamantes"), kWhite, 0.45);
}

void obj_jugar_diamantes::on_click() {
    toggle<obj_jugar_diamantes, obj_jugar_gratis>(world());
    show_stakes(world(), true);
}

void obj_jugar_gratis::on_create() {
    obj_parent_botones::on_create();
    ui::use_sprite(*this, "spr_boton_chico");
    image_index = 1;
    set_caption(*this, core::getTranslate(game(), "gratis"), kWhite, 0.45);
}

void obj_jugar_gratis::on_click() {
    toggle<obj_jugar_gratis, obj_jugar_diamantes>(world());
    show_stakes(world(), false);
}

void obj_vk_cambiar_precio::on_create() {
    obj_parent_botones::on_create();
    visible = false;
    alarm[kHandOverAlarm] = 1;
}

void obj_vk_cambiar_precio::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index != kHandOverAlarm) return;
    // By now the room's instances exist, so this works even if x3 was created before the marker.
    if (auto x3 = world().first<obj_diamantes_x3>()) mark(world(), *x3);
}

}  // namespace lf::compete
