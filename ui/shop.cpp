/*
 * Runs the shop panel from opening to removal through its alarms. Creation darkens the screen and
 * lifts the bar, and the first alarm brings in the tiles. User event 0 starts the closing: it sets
 * untween, and the next alarms fold everything away and then destroy the panel. Once untween is 1,
 * late tiles, outside taps and repeated close requests are ignored.
 */
#include "ui/shop.h"

#include "core/currencies.h"
#include "core/print.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "ui/gate.h"
#include "ui/interface_bar.h"
#include "ui/loading.h"
#include "ui/message_box.h"
#include "ui/shop_tiles.h"

namespace lf::ui {

namespace {

constexpr int kTilesAlarm = 0, kCloseAlarm = 1, kGoneAlarm = 2, kTileFoldAlarm = 9;
constexpr double kTilesFrames = 15;
// 15.6 frames, slightly more than the 15 that the 0.25 second fold takes at 60 a second, so the
// panel is not destroyed in mid-animation.
constexpr double kGoneFrames = 0.26 * 60;
constexpr double kTileFoldFrames = 15;
constexpr double kPanelYScale = 7.5;
constexpr double kScrolledAwayY = 23;  // a counter above this has slid out with the top bar
constexpr double kLiftedShare = 0.09;
constexpr double kBelowBadge = 50;
constexpr double kCounterDepth = -450;
constexpr double kTileDelayStep = 0.05;

}  // namespace

void obj_shop_menu::on_create() {
    if (auto spr = game().sprites().find("spr_shop_menu")) sprite_index = *spr;
    image_alpha = 0;
    image_yscale = kPanelYScale;
    depth = kShopDepth;
    oscuro = scr_oscurecer(*this);
    opened_frame_ = game().frame();
    lift_bar();
    alarm[kTilesAlarm] = kTilesFrames;
}

void obj_shop_menu::lift_bar() {
    Game& g = game();
    // The diamonds counter stands for the whole group: if it has slid out, all the lifted elements
    // get the same new y. On a screen 640 high that is 57.6. Otherwise only their depth changes.
    const Ref<Instance> diamonds = core::currency_counter(g, core::Currency::Diamonds);
    const bool scrolled = diamonds && diamonds->y < kScrolledAwayY;
    for (const Ref<Instance>& el : {diamonds, core::currency_counter(g, core::Currency::Stars),
                                    world().first_named("obj_shop_add_more")}) {
        if (!el) continue;
        // The y must be saved before the next line overwrites it; put_bar_back falls back on it.
        lifted_.emplace_back(el, el->y);
        if (scrolled) el->y = kLiftedShare * core::get_screen_gui_height(g);
        el->depth = depth;
    }
}

// [SECTION] the tiles ------------------------------------------------------------------------

void obj_shop_menu::make_tiles() {
    // The shop can start closing before this alarm fires, and tiles made then would appear in a
    // closing panel.
    if (untween == 1) return;
    World& w = world();
    const double width = w.room_width(), height = w.room_height();
    botones.push_back(w.create<obj_shop_diam_vid>(0.17 * width + 8, y, depth - 1));
    botones.push_back(w.create<obj_shop_estr_diam>(0.5 * width, y, depth - 1));
    double delay = kTileDelayStep;
    for (const Ref<obj_parent_botones>& tile : botones) {
        if (!tile) continue;
        // The resting y is kept, then the tile is put one and a half room heights above or below,
        // at random. With a height of 640 it starts at 960 or -960. This must precede the tween,
        // which is given no starting y.
        const double place = tile->y;
        tile->y = (game().rng().irandom(0, 1) == 0 ? 1.5 : -1.5) * height;
        core::create_animation(
            *tile, 0.25, {"image_yscale", 1.25, 1, "y", core::undefined, place, "delay", delay});
        delay += kTileDelayStep;
    }
}

// [SECTION] closing --------------------------------------------------------------------------

bool obj_shop_menu::waits_for_reward() const {
    if (world().exists<obj_cargando>()) return true;
    for (const Ref<obj_shop_diam_vid>& tile : world().every<obj_shop_diam_vid>())
        if (tile->este_boton == 1) return true;
    return false;
}

void obj_shop_menu::on_step() {
    // The release that opened the shop is not one outside it.
    if (untween == 1 || game().frame() == opened_frame_) return;
    // With a message box open, a release belongs to the box and must not close the shop behind it.
    if (!game().input().pointer(0).released || world().exists<obj_scr_mensaje>()) return;
    if (scr_not_pressed_on_me(*this)) event_user(0);
}

// Every way of closing (a tap outside, Back, another bar button) waits while a video is being
// fetched or played for a tile: the tile must be there when its reward arrives.
void obj_shop_menu::on_user_event(int index) {
    if (index != 0 || untween == 1) return;
    if (waits_for_reward()) {
        core::print(game(), 1, "La tienda espera la respuesta del video");
        return;
    }
    // Set at once, although the folding waits for the alarm, so a second request in between
    // changes nothing.
    untween = 1;
    alarm[kCloseAlarm] = 1;
}

void obj_shop_menu::on_alarm(int index) {
    if (index == kTilesAlarm) make_tiles();
    if (index == kCloseAlarm) fold_away();
    if (index == kGoneAlarm) destroy();
}

void obj_shop_menu::put_bar_back() {
    const Ref<Instance> badge = world().first_named("obj_usuario");
    for (auto& [el, before] : lifted_) {
        if (!el) continue;
        // The badge's present position wins over the saved y, since the bar may have moved
        // meanwhile: a badge at y 10 puts the element at 60.
        el->y = badge ? badge->y + kBelowBadge : before;
        el->depth = core::counter_part(el) ? kCounterDepth : kShopDepth;
    }
}

void obj_shop_menu::fold_away() {
    put_bar_back();
    // The tab the shop's button took over is the selected one again.
    if (auto bar = world().first<obj_interfaz>())
        if (obj_parent_boton_interfaz* left = bar->previousSelected.get()) ui_select_button(*left);
    scr_oscuro_cerrar(*this, true);
    for (const Ref<obj_parent_botones>& tile : botones) {
        if (!tile) continue;
        core::create_animation(*tile, 0.25, {"image_alpha", core::undefined, 0});
        // The tile's own alarm is set to the length of its fade, 15 frames.
        tile->alarm[kTileFoldAlarm] = kTileFoldFrames;
    }
    core::create_animation(*this, 0.25,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "image_alpha", core::undefined, 0});
    alarm[kGoneAlarm] = kGoneFrames;
}

}  // namespace lf::ui
