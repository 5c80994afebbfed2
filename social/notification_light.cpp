/*
 * Holds a light on the instance in cualsigo by copying its position and depth at the end of the
 * step, and draws it in the same pass as that instance, room or screen. With nothing to follow it
 * counts as on the room layer.
 */
#include "social/notification_light.h"

#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"

namespace lf::social {

namespace {

constexpr double kHalfSpeed = 0.5;
constexpr int kShrinkAlarm = 9;
constexpr double kShrinkSeconds = 0.25;

}  // namespace

void obj_luz_notificaciones::on_create() {
    if (auto spr = game().sprites().find("spr_luz_notificaciones")) sprite_index = *spr;
    image_speed = kHalfSpeed;
}

void obj_luz_notificaciones::on_end_step() {
    if (!cualsigo) {
        // A light that has not been given its target yet waits; one whose target is gone is
        // destroyed. Without followed_ the two cases would look the same here.
        if (followed_) destroy();
        return;
    }
    followed_ = true;
    x = cualsigo->x;
    y = cualsigo->y;
    depth = cualsigo->depth + 1;
}

void obj_luz_notificaciones::on_alarm(int index) {
    if (index != kShrinkAlarm) return;
    core::create_animation(*this, kShrinkSeconds,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "onComplete", core::TweenScript(core::scr_destroy)});
}

bool obj_luz_notificaciones::on_screen_layer() const {
    return cualsigo && cualsigo->on_screen_layer();
}

void obj_luz_notificaciones::on_draw() {
    if (!on_screen_layer()) Instance::on_draw();
}

void obj_luz_notificaciones::on_draw_gui() {
    if (on_screen_layer()) game().draw_self(*this);
}

}  // namespace lf::social
