#pragma once
// The modal gate: whether a button may accept a press now, given the tutorial's focus hint,
// the bars, overlays, boxes, the loader, the keyboard and the quick-duel search that exist.
// Run in the scope of the button that asks.
#include <optional>

#include "engine/ref.h"

namespace lf::ui {

class obj_parent_botones;

bool scr_puedo(obj_parent_botones& self);

// An active instance of `Kind` over the caller whose box holds the point, nearest first.
template <class Kind>
Ref<obj_parent_botones> getObjetoEncimado(obj_parent_botones& self, double px, double py);

bool buttonIsActive(const obj_parent_botones* inst);

// In a step where pointer 0 went down: whether it went down on the caller (screen layer);
// no value in other steps.
std::optional<bool> gui_pressed_on_me(Instance& self);
// The pointer lies on the caller neither at its screen-layer nor at its room position.
bool scr_not_pressed_on_me(Instance& self);

// The badge or red dot is drawn: not while a darkening overlay or the keyboard exists.
bool badge_shown(obj_parent_botones& self);

}  // namespace lf::ui
