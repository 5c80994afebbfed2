#pragma once
// Giving an instance a sprite by its asset name.
namespace lf {
class Instance;
}

namespace lf::ui {

// The named sprite when the game has it; otherwise the instance keeps the one it had.
void use_sprite(Instance& self, const char* name);

}  // namespace lf::ui
