/*
 * Counts down on one alarm that re-arms itself, then shrinks the last number and destroys itself
 * on a second alarm. The text scale is animated separately from the count, and drawing reads both.
 * With reanuda set, play resumes as the count reaches 0, while the number is still shrinking.
 */
#include "songs/play/countdown.h"

#include <algorithm>

#include "core/draw_text.h"
#include "core/tween.h"
#include "engine/game.h"
#include "songs/play/pause.h"
#include "songs/play/play_display.h"

namespace lf::songs {

namespace {

constexpr int kTickAlarm = 0;
constexpr int kGoneAlarm = 1;
constexpr double kPulseSeconds = 0.15, kShrinkSeconds = 0.5;

}  // namespace

void obj_conteo::on_create() {
    alarm[kTickAlarm] = kCountFrames;
}

void obj_conteo::on_alarm(int index) {
    if (index == kGoneAlarm) {
        destroy();
        return;
    }
    if (index != kTickAlarm) return;
    --cont;
    if (cont > 0) {
        core::create_animation(*this, kPulseSeconds, {"escalaTexto", 3, 4});
        // From 3, the tick alarm runs three times, 180 frames in all; the third run finds cont at
        // 0 and falls through to the ending.
        alarm[kTickAlarm] = kCountFrames;
        return;
    }
    if (reanuda) scr_reanudar(game());
    core::create_animation(*this, kShrinkSeconds, {"escalaTexto", core::undefined, 0});
    alarm[kGoneAlarm] = kShrinkSeconds * kFrameRate;
}

void obj_conteo::on_draw_gui() {
    if (cont <= 0 && escalaTexto <= 0) return;
    // cont is already 0 during the final shrink, so the maximum keeps a 1 on screen instead of a
    // 0.
    core::scr_draw_text(*this, std::to_string(std::max(cont, 1)),
                        {.xscale = escalaTexto, .yscale = escalaTexto, .alpha = 0.3});
}

void obj_conteo::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("escalaTexto", escalaTexto) && v.visit("cont", cont);
}

void crear_conteo_reanudar(Game& game) {
    game.world().create<obj_conteo>(kCanvasWidth / 2, kCanvasHeight / 2, -1000);
}

}  // namespace lf::songs
