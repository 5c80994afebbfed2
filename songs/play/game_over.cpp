/*
 * Stops the song and shows the game-over panel, or hides it behind a revive offer. With a video
 * ready the offer is made first, and the panel waits for kPanelShowsEvent; otherwise an alarm
 * brings its buttons. Closing runs in two stages, a shrinking animation and then an alarm that
 * destroys the panel.
 */
#include "songs/play/game_over.h"

#include "core/ads_manager.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/request.h"
#include "core/sound.h"
#include "core/tween.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "songs/play/pause.h"
#include "songs/play/pause_menu.h"
#include "songs/play/play_session.h"
#include "songs/play/play_state.h"
#include "songs/play/revive_offer.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kGoneAlarm = 10;
constexpr double kSlideSeconds = 0.5, kCloseSeconds = 0.25;
constexpr double kOfferBelow = 75;
constexpr double kButtonsFromCentre = -5;
constexpr double kPictureAbove = 110;  // the broken heart sits on the panel's top edge
constexpr double kPanelButtonsAfterOffer = 15;
constexpr double kPanelCloseAfterRevive = 5;

bool video_ready(Game& game) {
    auto manager = game.world().first<core::obj_ads_manager>();
    return manager && manager->hay_video;
}

}  // namespace

void obj_gameover::on_create() {
    Game& g = game();
    // Two misses in one frame ask twice; one panel is enough.
    for (auto& other : world().every<obj_gameover>())
        if (other.get() != this && other->tween_borro == 0) {
            // This leaves before the play state or the pause is touched, so the first panel stays
            // the registered one. A panel that is already closing does not count, and a new one
            // may open beside it.
            destroy();
            return;
        }
    play_state(g).game_over = ref();
    use_sprite(*this, "spr_gameover_panel");
    // Straight to the pause: toggling could resume a song that was already paused.
    scr_pausar(g);
    sendLevelEvent(g, "pierde");
    core::scr_play_sound(g, "sound_gameover1", false, core::globals(g).volumen);
    image_yscale = 0;
    core::create_animation(*this, kSlideSeconds,
                           {"x", core::undefined, kCanvasWidth / 2, "image_yscale", 0, 1});
    if (core::scr_os_is_network_connected(g) && video_ready(g)) {
        // Only drawing is held back: the slide-in still runs, so the panel is normally in place by
        // the time it is shown.
        visible = false;
        world().create<obj_video_continue>(kCanvasWidth / 2, kCanvasHeight / 2 + kOfferBelow,
                                           depth - 1);
    } else {
        alarm[kPanelButtonsAlarm] =
            core::scr_os_is_network_connected(g) ? kNoVideoButtonsFrames : kOfflineButtonsFrames;
    }
}

void obj_gameover::on_alarm(int index) {
    // The test keeps a second firing of this alarm from stacking another set of exit buttons.
    if (index == kPanelButtonsAlarm && !world().exists<obj_boton_home_pausa>())
        crear_botones_salida(game(), kCanvasWidth / 2, kCanvasHeight / 2 + kButtonsFromCentre,
                             depth - 1);
    if (index == kPanelCloseAlarm) close();
    if (index == kGoneAlarm) destroy();
}

void obj_gameover::on_user_event(int index) {
    if (index == kPanelShowsEvent) {
        visible = true;
        alarm[kPanelButtonsAlarm] = kPanelButtonsAfterOffer;
    }
    if (index == kPanelClosesEvent) alarm[kPanelCloseAlarm] = kPanelCloseAfterRevive;
}

void obj_gameover::close() {
    // A second call must not restart the animation or push back the destroy alarm.
    if (tween_borro == 1) return;
    tween_borro = 1;
    core::create_animation(*this, kCloseSeconds,
                           {"image_xscale", core::undefined, 0, "image_yscale", core::undefined, 0,
                            "image_alpha", core::undefined, 0});
    // Turns the animation's length into frames, so the panel goes when it has finished shrinking.
    alarm[kGoneAlarm] = kCloseSeconds * kFrameRate;
}

void obj_gameover::on_draw_gui() {
    game().draw_self(*this);
    if (auto picture = game().sprites().find("spr_gameover"))
        core::scr_draw_sprite_scaled(*this, x, y - kPictureAbove * image_yscale, *picture);
}

void scr_game_over(Game& game) {
    // It starts left of the screen; the animation in on_create brings x to the middle.
    game.world().create<obj_gameover>(-400, game.world().room_height() / 2, -1000);
}

}  // namespace lf::songs
