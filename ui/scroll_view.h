#pragma once
// The drags every scroller shares: one finger anywhere on the screen moves the content, a
// release keeps it gliding and slowing by a fixed amount a frame, and a position past either
// limit is pulled back by a third of the excess every frame. Also the horizontal drag of a card
// row and the culling of an instance by a view.
#include <optional>

#include "engine/instance.h"

namespace lf::ui {

inline constexpr double kGlideStop = 4;  // a glide slower than this stops at once

// The vertical drag state a scroller holds; y is the scroller's own y.
struct DragState {
    double max_speed_hor = 90;
    double inercia_friccion = 1.2;
    double yinicial = 0, yfinal = 0;
    double accel_mouse = 0;
    bool activado = false;
    double mouse_prev_y = 0, pos_prev_y = 0, mouse_y_dif = 0, mouse_ult_frame = 0;
};

// One step of the vertical drag of `self` by pointer 0, read on the screen layer.
void simplePinch_updateViewMenu2(Instance& self, DragState& d);

// The horizontal drag state of one card of a row.
struct RowDrag {
    bool activado = false;
    double mouse_prev_x = 0, pos_prev_x = 0, mouse_x_dif = 0, accel_mouse = 0;
    double mouse_ult_frame = 0;
    double max_speed_hor = 20, inercia_friccion = 0.6;
    int cantidad = 1, nro_boton = 1;
};

// One step of the horizontal drag of a card; a touch drags the row only inside the band from
// the card's y - above to y + below. Each move fires the card's user event 11.
void scr_move_horizontal(Instance& card, RowDrag& d, double above, double below, double gap = 0);

// Shows or hides `self` by whether it lies within the view (a sprite's height of slack); with
// an event given, that user event fires once after each change.
void scr_visible_segun_view(Instance& self, int view, std::optional<int> userEvent = std::nullopt);

}  // namespace lf::ui
