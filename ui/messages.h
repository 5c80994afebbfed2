#pragma once
// Every way the game speaks to the player outside its screens: nothing, the device's own
// message, a toast, or the game's message box.
#include <string>

#include "engine/ref.h"

namespace lf {
class Game;
}

namespace lf::ui {

class obj_scr_mensaje;

enum MessageKind { kShowNothing = 0, kShowNative = 1, kShowToast = 2, kShowBox = 3 };

// Shows the text as `kind` (tipo_debug when not given) and returns the box when it made one.
Ref<obj_scr_mensaje> scr_mensaje(Game& game, const std::string& text, int kind = -1,
                                 bool long_toast = false, bool construction = false);
// A notice box, except in the play rooms and the title room, where nothing is made.
Ref<obj_scr_mensaje> createMessage(Game& game, const std::string& text, bool construction = false);
// Shows the device's toast: the long form for the long flag or more than 30 characters.
void showToast(Game& game, const std::string& text, bool long_toast = true);

}  // namespace lf::ui
