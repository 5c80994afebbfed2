// A button's press: the modal gate (gate.h) decides whether it counts. Apart from the rest of the
// button because the gate itself looks at buttons, boxes and bars.
#include "core/sound.h"
#include "engine/game.h"
#include "ui/button.h"
#include "ui/gate.h"

namespace lf::ui {

void obj_parent_botones::left_pressed(bool playSound) {
    if (!scr_puedo(*this) || tween_borro == 1) return;
    if (circulo_rojo == 1) circulo_rojo = 0;
    yPressed = game().input().pointer(0).y;
    if (playSound) core::scr_play_sound(game(), "sound_boton", false, 1);
    _pressed = 1;
    if (isTitleButton) {
        event_user(10);
        return;
    }
    applyScale(kPressedScale);
}

}  // namespace lf::ui
