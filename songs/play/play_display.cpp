/*
 * Draws the play screen's lives bars, multipliers, scores and combo. Scores and combo are read
 * from the shared PlayGlobals on every draw, so nothing has to notify the displays of a new value.
 * Creating the score and combo objects also resets those values, so they must exist before play
 * starts counting. Player-2 versions are turned by 180 degrees, and short effects such as the
 * flash and the swell run on alarms.
 */
#include "songs/play/play_display.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draw_text.h"
#include "engine/game.h"
#include "platform/video/colour.h"
#include "songs/play/play_globals.h"
#include "songs/play/sprite_use.h"

namespace lf::songs {

namespace {

constexpr int kFlashSteps = 10;
constexpr int kFlashAlarm = 0;
constexpr int kFlashFrames = 3;
// Shares number 0 with kFlashAlarm without conflict, because alarms belong to an instance and
// these are different objects.
constexpr int kSwellAlarm = 0;
constexpr double kComboScale = 1.6;
constexpr double kScoreScale = 0.7;
constexpr double kHeartGap = 18;
constexpr double kDegToRad = std::numbers::pi / 180;

int score_colour() {
    return make_colour_rgb(0x4C, 0x4C, 0x51);
}

}  // namespace

void obj_barra_vidas::on_create() {
    use_sprite(*this, "spr_barra_vidas");
    image_index = last_frame();
}

void obj_barra_vidasp2::on_create() {
    // The base runs first to set the sprite and frame; the turn is then added.
    obj_barra_vidas::on_create();
    image_angle = 180;
}

// Frames count from 0, so a sprite of 11 frames gives 10. An unknown sprite gives 0.
double obj_barra_vidas::last_frame() const {
    const SpriteInfo* info = world().sprites().get(sprite_index);
    return info ? info->frames - 1 : 0;
}

// A miss during a flash starts it over.
void obj_barra_vidas::on_user_event(int index) {
    if (index != 0) return;
    conteo = kFlashSteps;
    // One frame, so that the flash starts almost at once; the later steps are 3 frames apart.
    alarm[kFlashAlarm] = 1;
}

void obj_barra_vidas::on_alarm(int index) {
    if (index != kFlashAlarm) return;
    --conteo;
    // Odd counts hide the bar. From 10 the first alarm leaves 9 and hides it, 8 shows it, and so
    // on to 0, which shows it and stops: five blinks in 28 frames.
    mostrar = conteo % 2 == 0;
    if (conteo > 0)
        alarm[kFlashAlarm] = kFlashFrames;
    else
        mostrar = true;
}

// The heart stays beside the bar's start while the bar flashes; it turns with the bar.
void obj_barra_vidas::on_draw() {
    // The instance moves itself for a moment because draw_sprite_as draws at its position. x and y
    // must be put back before the bar is drawn, or the bar would shift and drift further each
    // frame.
    const double own_x = x, own_y = y;
    const double reach = sprite_width() / 2 + kHeartGap;
    // At angle 0 the heart lies to the left by half the bar's width plus 18, so 118 for a bar 200
    // wide. At 180 the cosine is -1 and it lies to the right. The sine is added because y grows
    // downwards.
    x -= std::cos(image_angle * kDegToRad) * reach;
    y += std::sin(image_angle * kDegToRad) * reach;
    draw_sprite_as(*this, "spr_corazon", 0, image_xscale);
    x = own_x;
    y = own_y;
    if (mostrar) game().draw_self(*this);
}

void obj_multiplicador::on_create() {
    use_sprite(*this, "spr_multiplicador");
    image_index = 0;
}

void obj_multiplicadorp2::on_create() {
    obj_multiplicador::on_create();
    image_angle = 180;
}

void obj_multiplicador::on_draw() {
    draw_sprite_as(*this, "spr_borde_multiplicador", 0, image_xscale);
    game().draw_self(*this);
}

void obj_puntaje::on_create() {
    use_sprite(*this, "spr_puntaje");
    // Making this object clears player 1's score, so a score to be kept has to be set afterwards.
    play_globals(game()).puntaje = 0;
}

void obj_puntaje::on_draw() {
    game().draw_self(*this);
    core::scr_draw_text(*this, std::to_string(play_globals(game()).puntaje),
                        {.colour = score_colour(),
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kScoreScale,
                         .yscale = kScoreScale});
}

void obj_puntajep2::on_create() {
    use_sprite(*this, "spr_puntaje");
    image_angle = 180;
    play_globals(game()).puntajep2 = 0;
}

void obj_puntajep2::on_draw() {
    game().draw_self(*this);
    // The text takes its own angle of 180 to match the turned sprite.
    core::scr_draw_text(*this, std::to_string(play_globals(game()).puntajep2),
                        {.colour = score_colour(),
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kScoreScale,
                         .yscale = kScoreScale,
                         .angle = 180});
}

void obj_combo::on_create() {
    PlayGlobals& p = play_globals(game());
    p.combo = p.combop2 = 0;
    // The combo stays invisible until the first pop_combo.
    image_alpha = 0;
    if (world().room_name() == "room_dosjugadores") image_angle = 270;
}

void obj_combo::on_alarm(int index) {
    if (index == kSwellAlarm) image_xscale = image_yscale = 1.25;
}

void obj_combo::on_step() {
    // Shrinks by 0.01 a step, so a swell to 1.25 takes about 25 steps to settle; max stops it from
    // going below 1.
    if (image_xscale > 1) image_xscale = image_yscale = std::max(1.0, image_xscale - 0.01);
}

void obj_combo::on_draw() {
    // The swell multiplies the base scale: 1.6 at rest and 1.6 * 1.25 = 2 at its peak.
    core::scr_draw_text(*this, std::to_string(play_globals(game()).combo),
                        {.colour = kWhite,
                         .font = 0,
                         .halign = 1,
                         .valign = 1,
                         .xscale = kComboScale * image_xscale,
                         .yscale = kComboScale * image_yscale,
                         .alpha = image_alpha});
}

void pop_combo(Game& game) {
    game.world().with<obj_combo>([](obj_combo& combo) {
        combo.image_alpha = 1;
        // Set anew on every call, so a hit during a swell brings the size back up to 1.25.
        combo.alarm[kSwellAlarm] = 1;
    });
}

Ref<obj_barra_vidas> lives_bar(Game& game, bool player2) {
    // The search by base type also meets player-2 bars, so the cast tells the two apart. The
    // result is empty when that side has no bar, and callers must check for it.
    for (const auto& b : game.world().every<obj_barra_vidas>())
        if ((dynamic_cast<obj_barra_vidasp2*>(b.get()) != nullptr) == player2) return b;
    return {};
}

}  // namespace lf::songs
