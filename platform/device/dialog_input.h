#pragma once
// A window's clicks and keys while a dialog is open: a click on its buttons, Enter or Escape
// answers it, typing edits a text input. The boxes of the buttons are the ones the dialog is
// drawn with.
#include <functional>
#include <optional>
#include <utility>

#include "platform/device/dialogs.h"

union SDL_Event;

namespace lf {

struct DialogBox {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const {
        return px >= x && px <= x + w && py >= y && py <= y + h;
    }
};

// Screen-layer boxes of a dialog's buttons: yes/OK first, then no/cancel.
struct DialogButtons {
    DialogBox yes, no;
    bool has_no = false;
};
DialogButtons dialog_buttons(const Dialog& dialog);

// Window pixels to the screen layer; nothing where the window shows no canvas.
using WindowToCanvas = std::function<std::optional<std::pair<double, double>>(double, double)>;

// Hands the event to the open dialog. True when a dialog is open and the event was its own
// (pointer and key events do not reach the game under a dialog).
bool route_to_dialog(Dialogs& dialogs, const SDL_Event& e, const WindowToCanvas& to_canvas);

}  // namespace lf
