/*
 * Shows short in-app messages as sprites that animate themselves and then go away. show_banner
 * moves the banners already on screen down, then creates a new one at the top and fills in its
 * texts. From there the banner runs alone: creation starts the opening and the drift and sets one
 * alarm, and that alarm starts the closing tween, which destroys the instance when it completes.
 */
#include "ui/banner.h"

#include "core/draw_text.h"
#include "core/print.h"
#include "core/tween.h"
#include "core/utils.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::ui {

namespace {

constexpr int kFoldAlarm = 9;
constexpr double kPushDown = 0.82;

bool keyboard_tuning(Game& game) {
    return game.platform().device().hardware_keyboard_attached();
}

}  // namespace

void obj_notificacion_animacion::on_create() {
    if (auto spr = game().sprites().find("spr_notificacion_animacion")) sprite_index = *spr;
    depth = kBannerDepth;
    image_speed = 0;
    image_yscale = 0;
    image_alpha = 0;
    // Two tweens run side by side: the opening takes 0.2 seconds, while the drift lasts the whole
    // duration.
    core::create_animation(*this, 0.2, {"image_yscale", 0, 1, "image_alpha", 0, 1});
    core::create_animation(*this, duration, {"y", y, y + 15});
    // The alarm counts steps, 60 to a second of duration: the default 2.5 gives 150, so folding
    // starts as the drift ends.
    alarm[kFoldAlarm] = 60 * duration;
}

void obj_notificacion_animacion::on_alarm(int index) {
    if (index != kFoldAlarm) return;
    // The destroy script hangs on the tween's completion, so the instance lives half a second past
    // the alarm and the fold can be seen.
    core::create_animation(*this, 0.5,
                           {"image_yscale", 1, 0, "image_alpha", 1, 0, "onComplete",
                            core::TweenScript(core::scr_destroy)});
}

// A developer with a keyboard tunes the message's wrap width with the keypad's + and -.
void obj_notificacion_animacion::on_step() {
    if (!keyboard_tuning(game())) return;
    const InputState& in = game().input();
    // Each held key counts for 2 px per step, so 250 becomes 252 after one step of +; holding both
    // gives 0 and changes nothing.
    const double change = (in.key_held(key::KpPlus) ? 2 : 0) - (in.key_held(key::KpMinus) ? 2 : 0);
    if (change == 0) return;
    ancho_max += change;
    core::print(game(), 0, "ancho_max: ", ancho_max);
}

void obj_notificacion_animacion::on_draw_gui() {
    // Both texts are needed: until they are set, not even the sprite is drawn.
    if (!titulo || !mensaje) return;
    game().draw_self(*this);
    core::scr_draw_text(*this, *titulo,
                        {.x = x - 90,
                         .y = y - 17 + extra_y_titulo,
                         .colour = kWhite,
                         .font = 0,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.73,
                         .yscale = 0.73});
    core::scr_draw_text(*this, *mensaje,
                        {.x = x - 90,
                         .y = y - 2,
                         .colour = kWhite,
                         .font = 2,
                         .halign = 0,
                         .valign = 1,
                         .xscale = 0.53,
                         .yscale = 0.53,
                         .width = ancho_max,
                         .sep = 22});
}

double banner_height(Game& game) {
    auto spr = game.sprites().find("spr_notificacion_animacion");
    const SpriteInfo* info = spr ? game.sprites().get(*spr) : nullptr;
    // A missing sprite gives 0, which puts a new banner at y 0 and leaves the older ones where
    // they are.
    return info ? info->height : 0;
}

Ref<obj_notificacion_animacion> show_banner(Game& game, const std::string& title,
                                            const std::string& message, int kind) {
    const double h = banner_height(game);
    // This runs before the new banner is created, so the loop cannot push the new one too. With a
    // height of 100, an older banner at y 115 heads for 197.
    for (const auto& older : game.world().every<obj_notificacion_animacion>())
        core::create_animation(*older, 0.15, {"y", older->y, older->y + kPushDown * h});
    return game.world().create<obj_notificacion_animacion>(kCanvasWidth / 2.0, h, kBannerDepth,
                                                           [&](obj_notificacion_animacion& b) {
                                                               b.titulo = title;
                                                               b.mensaje = message;
                                                               b.image_index = kind;
                                                               // Negative y is up: for these two kinds the title
                                                               // stands 23 px above the banner's y instead of 17.
                                                               if (kind == 1 || kind == 2)
                                                                   b.extra_y_titulo = -6;
                                                           });
}

}  // namespace lf::ui
