#include "songs/play/end_badges.h"

#include <algorithm>

#include "core/draw_text.h"
#include "core/translate.h"
#include "engine/game.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr double kShrinkPerFrame = (kRecordBadgeStartScale - 1) / kRecordBadgeFrames;
constexpr int kRemoveAlarm = 0;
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

}  // namespace lf::songs
