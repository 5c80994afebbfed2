/*
 * Animates three badges by counting frames and draws them on the screen layer. The record badge
 * shrinks by a fixed step until it reaches its own size, the banner stays for a set time and
 * destroys itself, and the winner badge derives its scale and angle from one frame counter, with a
 * sound at each end of the spin.
 */
#include "songs/play/end_badges.h"

#include <algorithm>

#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

// (5 - 1) / 60 is about 0.067 a frame, which brings the scale from 5 to 1 in 60 steps.
constexpr double kShrinkPerFrame = (kRecordBadgeStartScale - 1) / kRecordBadgeFrames;
constexpr int kRemoveAlarm = 0;
constexpr int kBangAlarm = 0;
constexpr double kBannerTextScale = 1.1;

}  // namespace

void obj_nuevo::on_create() {
    use_sprite(*this, "spr_nuevo");
    image_xscale = image_yscale = kRecordBadgeStartScale;
}

void obj_nuevo::on_step() {
    if (image_xscale > 1)
        image_xscale = image_yscale = std::max(1.0, image_xscale - kShrinkPerFrame);
}

void obj_nuevo::on_draw_gui() {
    game().draw_self(*this);
}

void obj_felicitaciones::on_create() {
    use_sprite(*this, "spr_felicitaciones");
    alarm[kRemoveAlarm] = kCongratulationFrames;
}

void obj_felicitaciones::on_alarm(int index) {
    if (index == kRemoveAlarm) destroy();
}

void obj_felicitaciones::on_draw_gui() {
    game().draw_self(*this);
    core::scr_draw_text(*this, core::getTranslate(game(), "ganaste"),
                        {.colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kBannerTextScale,
                         .yscale = kBannerTextScale,
                         .width = kCanvasWidth,
                         .outline = true});
}

void obj_player1_2win::on_create() {
    use_sprite(*this, "spr_player1_2win");
    image_xscale = image_yscale = kWinnerBadgeStartScale;
    core::scr_play_sound(game(), "sound_wosh2", false, core::globals(game()).volumen);
    // As many frames as the spin takes, so the bang falls on the landing; changing one length
    // without the other would part them.
    alarm[kBangAlarm] = kWinnerBadgeFrames;
}

// Shrinks and turns together, so that it lands upright at its own size.
void obj_player1_2win::on_step() {
    if (giro >= kWinnerBadgeFrames) return;
    ++giro;
    // At frame 15 of 30, t is 0.5: the scale is 3 - 2 * 0.5 = 2 and the angle 180. At frame 30 the
    // scale is 1 and the angle is set to 0, the same position as 360.
    const double t = static_cast<double>(giro) / kWinnerBadgeFrames;
    image_xscale = image_yscale = kWinnerBadgeStartScale + (1 - kWinnerBadgeStartScale) * t;
    image_angle = giro < kWinnerBadgeFrames ? 360 * t : 0;
}

void obj_player1_2win::on_alarm(int index) {
    if (index == kBangAlarm)
        core::scr_play_sound(game(), "sound_explosion", false, core::globals(game()).volumen);
}

void obj_player1_2win::on_draw_gui() {
    game().draw_self(*this);
}

}  // namespace lf::songs
