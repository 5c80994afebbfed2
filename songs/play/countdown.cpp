#include "songs/play/countdown.h"

#include <cmath>

#include "core/draw_text.h"
#include "engine/game.h"
#include "songs/play/play_driver.h"

namespace lf::songs {

namespace {

constexpr double kFramesPerCount = 50;  // 150 frames of lead-in show 3, 2, 1

}  // namespace

void obj_conteo::on_step() {
    auto driver = world().first<obj_creanotas>();
    if (!driver || driver->music_started) {
        destroy();
        return;
    }
    const double left = driver->alarm[kMusicStartAlarm];
    if (left > 0) numero = static_cast<int>(std::ceil(left / kFramesPerCount));
}

void obj_conteo::on_draw_gui() {
    core::scr_draw_text(*this, std::to_string(numero), {.xscale = 2, .yscale = 2});
}

}  // namespace lf::songs
