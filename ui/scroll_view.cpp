/*
 * Moves scrollers and card rows by pointer 0, one step per call, keeping all state between calls
 * in the caller's drag struct. A press records anchors, a held touch places the instance from
 * them, and the last movement remains as a speed that later steps wear down.
 */
#include "ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"

namespace lf::ui {

namespace {

constexpr int kRowMoved = 11;
constexpr double kRowStopGap = 5, kRowStopSlack = 7;

// The speed one step closer to 0, when it is faster than the friction.
double slowed(double speed, double friction) {
    if (std::abs(speed) <= friction) return speed;
    return speed > 0 ? speed - friction : speed + friction;
}

}  // namespace

void simplePinch_updateViewMenu2(Instance& self, DragState& d) {
    const PointerState& p = self.game().input().pointer(0);
    if (p.pressed) {
        d.activado = true;
        d.mouse_prev_y = p.y;
        d.pos_prev_y = self.y;
        d.mouse_ult_frame = p.y;  // a new touch does not take its speed from the last one
    }
    if (p.released) d.activado = false;
    if (p.held) {
        d.mouse_y_dif = p.y - d.mouse_prev_y;
        d.accel_mouse = std::clamp(d.mouse_ult_frame - p.y, -d.max_speed_hor, d.max_speed_hor);
        d.mouse_ult_frame = p.y;
        // y behaves like a camera position: a finger moving 40 down lowers y by 40. accel_mouse
        // has the same sign, so the glide can simply add it.
        self.y = d.pos_prev_y - d.mouse_y_dif;
    } else {
        // With friction 1.2, a release at speed 6 glides 6, then 4.8, and stops at 3.6.
        if (std::abs(d.accel_mouse) < kGlideStop) d.accel_mouse = 0;
        self.y += d.accel_mouse;
        d.accel_mouse = slowed(d.accel_mouse, d.inercia_friccion);
    }
    // A held touch recomputes y from the anchors, so the pull does not add up: a finger 30 past
    // the limit shows 20 past.
    if (self.y > d.yfinal) self.y -= (self.y - d.yfinal) / 3;
    if (self.y < d.yinicial) self.y += (d.yinicial - self.y) / 3;
}

void scr_move_horizontal(Instance& card, RowDrag& d, double above, double below, double gap) {
    Game& g = card.game();
    const PointerState& p = g.input().pointer(0);
    const double room_y = card.world().screen_to_room(p.x, p.y).second;
    const bool in_band = room_y > card.y - above && room_y < card.y + below;
    if (p.pressed && in_band) {
        d.activado = true;
        d.mouse_prev_x = p.x;
        d.pos_prev_x = card.x;
        d.mouse_ult_frame = p.x;  // a new touch does not take its speed from the last one
    }
    if (p.released) d.activado = false;
    // Leaving the band ends the drag; coming back needs a new press.
    if (room_y < card.y - above || room_y > card.y + below) {
        d.activado = false;
        return;
    }
    if (p.held && d.activado) {
        d.mouse_x_dif = p.x - d.mouse_prev_x;
        d.accel_mouse = std::clamp(d.mouse_ult_frame - p.x, -d.max_speed_hor, d.max_speed_hor);
        d.mouse_ult_frame = p.x;
        card.x = std::min(d.pos_prev_x + d.mouse_x_dif, card.xstart);
        // The limit depends on the card's place in the row. With width 100, gap 10 and three
        // cards, the first has -115 * 2 + 10 = -220, and passing it puts the card at -213.
        const double left =
            (-card.sprite_width() - gap - kRowStopGap) * (d.cantidad - d.nro_boton) + gap;
        if (card.x < left) card.x = left + kRowStopSlack;
        card.event_user(kRowMoved);
    } else if (!p.held && std::abs(d.accel_mouse) >= 1) {
        d.accel_mouse = slowed(d.accel_mouse, d.inercia_friccion);
    }
}

void scr_visible_segun_view(Instance& self, int view, std::optional<int> userEvent) {
    const View& v = self.world().views[view];
    const double h = self.sprite_height();
    const bool inside = self.y > v.camera_y - h && self.y < v.camera_y + v.camera_h + h;
    if (inside == self.visible) return;
    self.visible = inside;
    if (userEvent) self.event_user(*userEvent);
}

}  // namespace lf::ui
