/*
 * Follows the song's clock once a second and turns it into the label, the bar's width and the
 * star. start() supplies the length; from then on each check reads the current time from the play
 * globals while the music exists and fin is unset. The label object drives the other two, setting
 * the bar's scale and removing the star marker, which themselves only draw.
 */
#include "songs/play/time_left.h"

#include <cmath>

#include "core/audio.h"
#include "core/core_globals.h"
#include "core/draw_text.h"
#include "core/sound.h"
#include "core/user_data.h"
#include "engine/game.h"
#include "songs/play/play_globals.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kCheckAlarm = 0;
constexpr int kSecond = 60;
constexpr double kLabelScale = 0.8;

}  // namespace

std::string remaining_text(double seconds) {
    // Rounds down and stops at zero: 125.9 seconds give 125, shown as "02:05", and a clock running
    // past the end shows "00:00".
    const int whole = static_cast<int>(std::floor(std::max(0.0, seconds)));
    const int rest = whole % 60;
    return "0" + std::to_string(whole / 60) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

double progress_scale(double time, double duracion) {
    // A length not known yet would divide by zero, so the bar counts as full.
    if (duracion <= 0) return kProgressFull;
    // The 0.1 keeps a sliver visible at the start. At 30 of 120 seconds the scale is 7.3 * 0.25 +
    // 0.1 = 1.925; the cap is reached shortly before the end.
    const double scale = kProgressFull * (time / duracion) + 0.1;
    return scale >= kProgressFull ? kProgressFull : scale;
}

void obj_barra_tiempo::on_create() {
    use_sprite(*this, "spr_barra_tiempo");
    image_xscale = 0;
}

void obj_barra_tiempo::on_draw() {
    draw_sprite_as(*this, "spr_barra_tiempo_vacia", image_index, 1);
    game().draw_self(*this);
}

void obj_estrella_cancion::on_create() {
    use_sprite(*this, "spr_estrella_cancion");
}

void obj_tiemporestante::on_create() {
    alarm[kCheckAlarm] = kSecond;
}

void obj_tiemporestante::on_alarm(int index) {
    if (index != kCheckAlarm) return;
    if (showing()) check();
    // Set again even when nothing was checked, so that the checks begin by themselves once start()
    // has been called.
    alarm[kCheckAlarm] = kSecond;
}

void obj_tiemporestante::start(double seconds) {
    duracion = seconds;
    started = true;
}

bool obj_tiemporestante::showing() {
    return started && !fin && core::sound_state(game()).tema.has_value();
}

void obj_tiemporestante::check() {
    const double time = play_globals(game()).time;
    const double remaining = duracion - time;
    stringToDraw = remaining_text(remaining);
    world().with<obj_barra_tiempo>(
        [&](obj_barra_tiempo& bar) { bar.image_xscale = progress_scale(time, duracion); });
    // For a song of 180 seconds this holds once less than 60 remain. Without a marker
    // gano_estrella stays false and the next check tries again.
    if (!gano_estrella && remaining < duracion / 3) give_star();
}

// A star is only given where its marker stands; restarting the room brings the marker back.
void obj_tiemporestante::give_star() {
    auto marker = world().first<obj_estrella_cancion>();
    if (!marker) return;
    core::scr_play_sound(game(), "sound_diamante", false, core::globals(game()).volumen);
    const Value stars = core::getUserValue(game(), "estrellas", 0);
    // A stored count that is not a number is taken as 0, so the player ends up with 1.
    core::setUserValue(game(), "estrellas", (stars.is_number() ? stars.get<int>() : 0) + 1);
    marker->destroy();
    gano_estrella = true;
}

void obj_tiemporestante::on_draw_gui() {
    core::scr_draw_text(*this, showing() ? stringToDraw : std::string("--:--"),
                        {.colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kLabelScale,
                         .yscale = kLabelScale});
}

}  // namespace lf::songs
