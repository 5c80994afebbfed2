#pragma once
// Giving a play object its sprite by name, drawing another sprite in its place, and the
// white label centred on it.
#include <string>

#include "engine/instance.h"

namespace lf::songs {

// The sprite by name (none when unknown), not animated.
void use_sprite(Instance& inst, const char* name);
// Draws `sprite` at the instance's place with the given frame and horizontal scale, then puts
// the instance's own sprite, frame and scale back.
void draw_sprite_as(Instance& inst, const char* sprite, double frame, double xscale);
// White text centred on the instance at `scale`.
void draw_centred_label(Instance& inst, const std::string& text, double scale);

}  // namespace lf::songs
