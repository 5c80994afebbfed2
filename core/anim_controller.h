#pragma once
// The one tween runner of the game, persistent for the whole run. Each step visits the
// registered tweens from the newest to the oldest and moves each by one frame; room end cuts
// the tweens of instances that were not persistent; a timer sweeps out tweens of vanished
// instances every `interval` seconds. The runner's class is declared with the tweens
// (tween.h), which register themselves in it; its handlers are in anim_controller.cpp.
#include "core/tween.h"

namespace lf::core {

// Makes the controller unless one exists, with the shipped ease curves (a game without a
// platform eases in straight lines). Returns the controller.
Ref<obj_anim_controller> create_anim_controller(Game& game);
Ref<obj_anim_controller> create_anim_controller(Game& game, const EaseCurves& curves);

}  // namespace lf::core
