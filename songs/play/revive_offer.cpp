/*
 * Runs the countdown of the revive offer and settles it one way: revive or give up. The tick alarm
 * lowers cuanto once per 60 frames, and at zero give_up() has the game-over panel show itself. A
 * click only requests the video; the revival waits for on_video_reward, which raises kReviveEvent
 * on the offer itself. Both ways end in close(), which marks the offer with tween_borro, shrinks
 * it and destroys it by alarm.
 */
#include "songs/play/revive_offer.h"

#include "core/ads_manager.h"
#include "core/analytics.h"
#include "core/draw_text.h"
#include "core/translate.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/countdown.h"
#include "songs/play/pause_menu.h"
#include "songs/play/play_display.h"
#include "songs/play/play_state.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kTickAlarm = 0, kCloseAlarm = 1, kGoneAlarm = 2;
constexpr double kTickFrames = 60;
constexpr double kPulseSeconds = 0.15, kCloseSeconds = 0.25;
constexpr double kOfferCloseAfterRevive = 6;
constexpr double kPictureAbove = 110, kNumberRight = 90;

bool video_showing(Game& game) {
    return game.platform().services().ads().video().has_value();
}

// The last frame of a life bar's sprite stands for full lives.
void refill_lives(Game& game) {
    for (auto& bar : game.world().every<obj_barra_vidas>())
        bar->image_index = bar->last_frame();
}

}  // namespace

void obj_video_continue::on_create() {
    use_sprite(*this, "spr_video_continue");
    obj_parent_botones::on_create();
    click_gui = 1;
    texto_continue = core::getTranslate(game(), "continuar");
    image_xscale = image_yscale = 0;
    core::create_animation(*this, kPulseSeconds, {"image_xscale", 0, 1, "image_yscale", 0, 1});
    alarm[kTickAlarm] = kTickFrames;
}

// The game stands still under a video on a phone; here the count is held while one shows.
void obj_video_continue::on_step() {
    // Adding back a frame on each step cancels the alarm's own countdown, so the player loses no
    // seconds while watching. A stopped alarm (-1) is left stopped.
    if (video_showing(game()) && alarm[kTickAlarm] > 0) alarm[kTickAlarm] += 1;
}

void obj_video_continue::on_alarm(int index) {
    obj_parent_botones::on_alarm(index);
    if (index == kTickAlarm) tick();
    if (index == kCloseAlarm) close();
    if (index == kGoneAlarm) destroy();
}

void obj_video_continue::tick() {
    // From 4 the ticks show 3, 2 and 1, and the fourth brings 0 and gives up, 240 frames after
    // creation if no video held the count.
    --cuanto;
    if (cuanto > 0) {
        core::create_animation(*this, kPulseSeconds,
                               {"image_xscale", 0.75, 1, "image_yscale", 0.75, 1});
        alarm[kTickAlarm] = kTickFrames;
        return;
    }
    give_up();
}

void obj_video_continue::give_up() {
    este_boton = 0;
    // The panel is reached through its handle, which reads null once the panel has gone; the offer
    // closes all the same.
    if (Instance* panel = play_state(game()).game_over.get()) panel->event_user(kPanelShowsEvent);
    close();
}

void obj_video_continue::on_click() {
    // Taps are ignored once the count has run out or the closing animation has begun.
    if (cuanto <= 0 || tween_borro == 1) return;
    quitar_botones_salida(game());
    core::am_show_rewarded(*this);
    core::scr_analytics_event(game(), "video_continue");
}

// A reward that comes once the offer is closing revives nothing.
void obj_video_continue::on_video_reward() {
    if (tween_borro == 0 && cuanto > 0) event_user(kReviveEvent);
}

void obj_video_continue::on_user_event(int index) {
    obj_parent_botones::on_user_event(index);
    if (index == kReviveEvent) revive();
}

void obj_video_continue::revive() {
    if (Instance* panel = play_state(game()).game_over.get()) panel->event_user(kPanelClosesEvent);
    este_boton = 0;
    // The count must stop here, or a tick could still give up and show the panel after the
    // revival.
    alarm[kTickAlarm] = -1;
    alarm[kCloseAlarm] = kOfferCloseAfterRevive;
    refill_lives(game());
    crear_conteo_reanudar(game());
}

void obj_video_continue::close() {
    // tween_borro lets the closing run once; a second call would restart the animation and put off
    // the destruction.
    if (tween_borro == 1) return;
    tween_borro = 1;
    alarm[kTickAlarm] = -1;
    core::create_animation(*this, kCloseSeconds,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "image_alpha", core::undefined, 0});
    // Seconds turned into frames, so the object lives just as long as its closing animation.
    alarm[kGoneAlarm] = kCloseSeconds * kFrameRate;
}

void obj_video_continue::on_draw_gui() {
    // Offsets are multiplied by the current scale so that the parts move with the pulse: at 0.75
    // the picture sits 82.5 above the centre instead of 110.
    if (auto picture = game().sprites().find("spr_gameover"))
        core::scr_draw_sprite_scaled(*this, x, y - kPictureAbove * image_yscale, *picture);
    obj_parent_botones::on_draw_gui();
    core::TextArgs text{.font = 0, .halign = 1, .valign = 1, .xscale = 0.5, .yscale = 0.5};
    core::scr_draw_text(*this, texto_continue, text);
    text.x = x + kNumberRight * image_xscale;
    text.y = y;
    core::scr_draw_text(*this, std::to_string(cuanto), text);
}

void obj_video_continue::visit_fields(FieldVisitor& v) {
    obj_parent_botones::visit_fields(v);
    v.visit("cuanto", cuanto);
}

}  // namespace lf::songs
