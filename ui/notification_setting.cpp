/*
 * Runs the settings row that turns notifications on and off. A tap while on stores 0 straight
 * away; a tap while off must first pass may_turn_on, and a refusal there leaves everything as it
 * was. store keeps the member, the global flag and the saved preference equal, and drawing takes
 * the switch's frame from the member.
 */
#include "ui/notification_setting.h"

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/playerprefs.h"
#include "core/print.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "ui/use_sprite.h"

namespace lf::ui {

namespace {

constexpr const char* kStoreKey = "config_notificaciones";
constexpr double kGrowFrom = 0.8, kGrowSeconds = 0.15;
// Shares of the sprite's width, measured from x. At a width of 400 the text starts 90.8 px left of
// x and the switch is placed 144 px right of it.
constexpr double kTextLeft = 0.227, kSwitchRight = 0.36;

}  // namespace

void obj_config_notific::on_create() {
    use_sprite(*this, "spr_config_notific");
    obj_parent_botones::on_create();
    Game& g = game();
    // Anything other than 1 counts as off, and so does a missing value through the default 0, so
    // the global also receives exactly 0 or 1.
    activo = core::playerprefs_get(g, kStoreKey, 0) == 1 ? 1 : 0;
    core::globals(g).notificaciones_activadas = activo;
    titulo = core::getTranslate(g, "notificaciones");
    descripcion = core::getTranslate(g, "notificaciones_activadas");
    image_xscale = image_yscale = kGrowFrom;
    core::create_animation(*this, kGrowSeconds,
                           {"image_xscale", kGrowFrom, 1, "image_yscale", kGrowFrom, 1});
}

void obj_config_notific::on_click() {
    if (activo == 1) {
        store(0);
        return;
    }
    if (may_turn_on()) store(1);
}

// Granted, or a system without the permission (it posts notifications anyway). Not granted: the
// question goes to the player and the setting waits for a tap after the answer.
bool obj_config_notific::may_turn_on() {
    Device& device = game().platform().device();
    if (device.notification_permission() != Permission::Denied) return true;
    core::print(game(), 0, "Pidiendo permiso de notificaciones");
    device.request_notification_permission();
    // The state is read again after the request: if it is no longer Denied when the call returns,
    // this same tap turns the setting on. While it still reads Denied the result is false and
    // nothing is stored.
    return device.notification_permission() != Permission::Denied;
}

void obj_config_notific::store(int value) {
    activo = value;
    core::globals(game()).notificaciones_activadas = value;
    core::playerprefs_set(game(), kStoreKey, value);
}

void obj_config_notific::on_draw() {
    if (!visible || sprite_index < 0) return;
    ownDraw();
    const double w = sprite_width();
    if (auto onoff = game().sprites().find("spr_boton_on_off")) {
        // image_index is lent to the switch for one draw and restored, so the row's own sprite
        // keeps its frame.
        const double saved = image_index;
        image_index = activo;
        core::scr_draw_sprite_scaled(*this, x + kSwitchRight * w, y, *onoff);
        image_index = saved;
    }
    // Between the bell on the left and the switch on the right.
    const double left = x - kTextLeft * w;
    core::scr_draw_text(*this, titulo,
                        {.x = left,
                         .y = y - 14,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.42 * image_xscale,
                         .yscale = 0.42 * image_yscale});
    // The width keeps the text clear of the switch: at a sprite width of 400 it may take 180 px,
    // from 90.8 left of x to 89.2 right of it.
    core::scr_draw_text(*this, descripcion,
                        {.x = left,
                         .y = y + 12,
                         .colour = kWhite,
                         .font = 2,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.32 * image_xscale,
                         .yscale = 0.32 * image_yscale,
                         .width = 0.45 * w});
}

}  // namespace lf::ui
