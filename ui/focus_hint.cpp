#include "ui/focus_hint.h"

#include "engine/game.h"

namespace lf::ui {

namespace {

constexpr int kGoAlarm = 0;
constexpr double kFocusDepth = -20000;

}  // namespace

// The press is seen here, among the steps; screen buttons take theirs at the end of the step,
// so the hint leaves on the next frame, before that frame's input, and the press stays its own.
void obj_tuto::on_step() {
    if (!click && alarm[kGoAlarm] < 0 && game().input().pointer(0).pressed) alarm[kGoAlarm] = 1;
}

void obj_tuto::on_alarm(int index) {
    if (index == kGoAlarm) destroy();
}

Ref<obj_tuto> scr_tutorial(Game& game, const std::string& object, bool click) {
    World& w = game.world();
    if (auto hint = w.first<obj_tuto>()) return hint;
    return w.create<obj_tuto>(0, 0, kFocusDepth, [&](obj_tuto& h) {
        h.objeto = object;
        h.click = click;
    });
}

}  // namespace lf::ui
