/*
 * Implements the navigation buttons of the bottom and top bars. At creation a button takes its
 * sprite, registers through the base class and then marks which bar it belongs to. The bottom tabs
 * select themselves when their own room starts, so the highlight follows the room even when
 * something other than the tab led there. Clicks change room, after a connection check where the
 * target is online, and drawing adds a translated label to the sprite. The top-bar buttons also
 * copy their unread counts at room start.
 */
#include "ui/bar_buttons.h"

// Index of this file
// [SECTION] bottom bar
// [SECTION] top bar

#include "core/core_globals.h"
#include "core/czoapi_transport.h"
#include "core/draw_text.h"
#include "core/print.h"
#include "core/record_member.h"
#include "core/request.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "ui/move_view.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr int kBottomLabelGrey = 0xC0C0C0;
constexpr double kBottomLabelY = 20, kBottomLabelScale = 0.4;

BarLabel bottom_label(const char* key, const char* english) {
    return {.key = key,
            .english = english,
            .dy = kBottomLabelY,
            .scale = kBottomLabelScale,
            .colour = kBottomLabelGrey,
            .halign = 1,
            .valign = 1};
}

// The label and the ribbon share this test, so they vanish together; the alpha must be above 0.1,
// and exactly 0.1 already hides them.
bool drawn(const obj_parent_botones& b) {
    return b.mostrar && b.visible && b.image_alpha > 0.1;
}

void draw_with_label(obj_parent_botones& b, const BarLabel& label) {
    // The button's own drawing runs in any case; only the label depends on drawn().
    b.ownDrawGui();
    if (drawn(b)) draw_bar_label(b, label);
}

bool here(const Instance& self, const char* room) {
    return self.world().room_name() == room;
}

void scroll_to_top(World& w, bool every) {
    for (auto& cam : w.every<obj_move_view>()) {
        // An empty reference is skipped before the early return, so it does not use up the single
        // camera wanted when every is false.
        if (!cam) continue;
        core::create_animation(*cam, kScrollTopSeconds, {"y", core::undefined, 0});
        if (!every) return;
    }
}

// False also means the player has already been told, so callers just return.
bool online_or_toast(Game& g) {
    if (core::scr_os_is_network_connected(g)) return true;
    scr_mensaje(
        g, core::getTranslate(g, "conect_para_jugar", "Connect to the internet to play online"),
        kShowToast);
    return false;
}

bool under_construction(Game& g) {
    return core::czoapi_globals(g).underConstruction;
}

// The testers' "soon" ribbon over a button.
void draw_soon_mark(obj_parent_botones& b) {
    Game& g = b.game();
    if (!under_construction(g) || !drawn(b)) return;
    // A missing ribbon sprite skips only the ribbon; the text below is still drawn.
    if (auto ribbon = g.sprites().find("spr_pronto"))
        g.platform().video().draw_sprite_ext(
            {*ribbon, 0, b.x, b.y, 1, 1, 0, kWhite, b.image_alpha});
    core::scr_draw_text(b, "PRONTO",
                        {.x = b.x,
                         .y = b.y,
                         .colour = core::globals(g).palette.color_marron_oscuro,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = 0.28,
                         .yscale = 0.28});
}

// Persistent members keep one instance for the run.
bool duplicate(obj_parent_boton_interfaz& self, const char* sprite) {
    // singleton() comes first, and callers return at once on true, before the base creation. A
    // second copy therefore never enters obj_back's registry and takes no sprite.
    if (self.singleton()) return true;
    use_sprite(self, sprite);
    return false;
}

}  // namespace

BarHooks& bar_hooks(Game& game) {
    return game.state<BarHooks>();
}

// [SECTION] bottom bar ---------------------------------------------------------------------

BarLabel obj_boton_home::label() {
    return bottom_label("home", "Home");
}

void obj_boton_home::on_create() {
    if (duplicate(*this, "spr_boton_home")) return;
    obj_parent_boton_interfaz::on_create();
    // This flag makes the button a tab: ui_select_button clears only elements that carry it, and
    // the family's click selects only those.
    abajo = true;
}

void obj_boton_home::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    if (here(*this, "room_inicio")) ui_select_button(*this);
}

void obj_boton_home::on_click() {
    // A tap while already at home scrolls the first camera to the top instead of restarting the
    // room.
    if (here(*this, "room_inicio"))
        scroll_to_top(world(), false);
    else
        world().room_goto("room_inicio");
    // Runs in both cases, so a tap at home also closes an open shop and selects the tab again.
    obj_parent_boton_interfaz::on_click();
}

void obj_boton_home::on_draw_gui() {
    draw_with_label(*this, label());
}

void obj_botonplay::on_create() {
    // No duplicate() guard here: each instance created takes the sprite and registers itself.
    use_sprite(*this, "spr_botonplay");
    obj_parent_boton_interfaz::on_create();
    abajo = true;
}

void obj_botonplay::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    if (here(*this, "room_menu")) ui_select_button(*this);
}

void obj_botonplay::on_click() {
    // Unlike the home button, this moves every camera of the room to the top.
    if (here(*this, "room_menu"))
        scroll_to_top(world(), true);
    else
        world().room_goto("room_menu");
    obj_parent_boton_interfaz::on_click();
}

BarLabel obj_boton_online::label() {
    return bottom_label("online", "Online");
}

void obj_boton_online::on_create() {
    if (duplicate(*this, "spr_boton_online")) return;
    obj_parent_boton_interfaz::on_create();
    abajo = true;
}

void obj_boton_online::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    if (here(*this, "room_online")) ui_select_button(*this);
}

void obj_boton_online::on_click() {
    // Offline, the click ends here: the room, the selected tab and an open shop all stay as they
    // were.
    if (!online_or_toast(game())) return;
    world().room_goto("room_online");
    obj_parent_boton_interfaz::on_click();
}

void obj_boton_online::on_draw_gui() {
    draw_with_label(*this, label());
}

BarLabel obj_boton_torneos::label() {
    return bottom_label("torneos", "Tourneys");
}

void obj_boton_torneos::on_create() {
    if (duplicate(*this, "spr_boton_torneos")) return;
    obj_parent_boton_interfaz::on_create();
    abajo = true;
}

void obj_boton_torneos::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    if (here(*this, "room_torneos")) ui_select_button(*this);
}

void obj_boton_torneos::on_click() {
    // The same order as for the online tab: the connection check comes before the room change and
    // the tab selection.
    if (!online_or_toast(game())) return;
    world().room_goto("room_torneos");
    obj_parent_boton_interfaz::on_click();
}

void obj_boton_torneos::on_draw_gui() {
    draw_with_label(*this, label());
    draw_soon_mark(*this);
}

// [SECTION] top bar ------------------------------------------------------------------------

BarLabel obj_boton_amigos::label() {
    return {.key = "amigos",
            .english = "Friends",
            .dx = -20,
            .dy = 10,
            .scale = 0.33,
            .colour = kWhite,
            .halign = 0,
            .valign = 1};
}

void obj_boton_amigos::on_create() {
    if (duplicate(*this, "spr_boton_amigos")) return;
    obj_parent_boton_interfaz::on_create();
    arriba = true;
}

void obj_boton_amigos::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    // The count is taken once per room start; a change to the global during a room reaches this
    // field at the next one.
    cantidad_notificaciones = core::int_or_zero(core::globals(game()).friendsNotificationsUnread);
}

void obj_boton_amigos::on_step() {
    obj_parent_boton_interfaz::on_step();
    Game& g = game();
    // Keypad 0 switches the testing flag on and off, only with a hardware keyboard attached;
    // on_click reads it to get past the construction notice.
    if (g.platform().device().hardware_keyboard_attached() && g.input().key_pressed(key::Kp0))
        probando_room = !probando_room;
}

void obj_boton_amigos::on_click() {
    Game& g = game();
    // This comes before the network check, so while under construction the notice appears even
    // offline, unless the testing flag is on.
    if (under_construction(g) && !probando_room) {
        world().create<obj_mensaje_construccion>(0, 0, 0);
        return;
    }
    if (!core::scr_os_is_network_connected(g)) {
        scr_mensaje(g,
                    core::getTranslate(g, "necesita_online",
                                       "Connect to the internet to use this function"),
                    kShowBox);
        return;
    }
    // This leads to the same room as the online tab, which then selects itself in its own room
    // start.
    world().room_goto("room_online");
}

void obj_boton_amigos::on_draw_gui() {
    draw_with_label(*this, label());
    draw_soon_mark(*this);
}

void obj_boton_notificaciones::on_create() {
    if (duplicate(*this, "spr_boton_notificaciones")) return;
    obj_parent_boton_interfaz::on_create();
    arriba = true;
}

void obj_boton_notificaciones::on_room_start() {
    obj_parent_boton_interfaz::on_room_start();
    // Read at room start like the friends count, but from the user's own unread counter.
    cantidad_notificaciones = core::int_or_zero(core::globals(game()).userNotificationsUnread);
}

void obj_boton_notificaciones::on_click() {
    Game& g = game();
    // An empty hook is only logged: the room opens either way. When the hook is set, it is called
    // before the room change is requested.
    if (auto& read = bar_hooks(g).read_notifications)
        read(g);
    else
        core::print(g, 1, "read_notifications: not available in this build");
    world().room_goto("room_notificaciones");
}

}  // namespace lf::ui
