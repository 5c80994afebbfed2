/*
 * Drifts a combo number away from a player's buttons while it fades. Creation picks the side,
 * on_step moves by that choice and the alarm destroys the object. on_draw reads the count afresh,
 * so a number already on screen follows the player's current combo.
 */
#include "songs/play/rising_combo.h"

#include <algorithm>
#include <cmath>

#include "core/draw_text.h"
#include "engine/game.h"
#include "songs/play/lane_button.h"
#include "songs/play/play_globals.h"

namespace lf::songs {

namespace {

constexpr int kRemoveAlarm = 0;
constexpr double kDriftPerFrame = 3;
constexpr double kFadePerFrame = 0.02;

template <class Button>
bool within_reach(const Instance& self) {
    auto button = self.world().first<Button>();
    // A button that does not exist counts as out of reach; with neither in reach the number is
    // player 2's.
    return button && std::hypot(button->x - self.x, button->y - self.y) <= kRisingComboReach;
}

}  // namespace

void obj_puntajesube::on_create() {
    player1 = within_reach<obj_boton_verde>(*this) || within_reach<obj_boton_rojo>(*this);
    if (!player1) image_angle = 180;  // player 2 reads the screen upside down
    alarm[kRemoveAlarm] = kRisingComboFrames;
}

void obj_puntajesube::on_step() {
    y += player1 ? -kDriftPerFrame : kDriftPerFrame;
    // From full alpha this reaches 0 after 50 frames, ten before the removal alarm.
    image_alpha = std::max(0.0, image_alpha - kFadePerFrame);
}

void obj_puntajesube::on_alarm(int index) {
    if (index == kRemoveAlarm) destroy();
}

void obj_puntajesube::on_draw() {
    const PlayGlobals& p = play_globals(game());
    core::scr_draw_text(*this, std::to_string(player1 ? p.combo : p.combop2),
                        {.colour = kWhite, .font = 0, .halign = 1, .valign = 1});
}

}  // namespace lf::songs
