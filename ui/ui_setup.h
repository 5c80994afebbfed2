#pragma once
// Hooks the interface kit into the core at start-up: loading holds, messages by kind, the
// title screen's start button, and the rooms the title screen leads to until their screens
// are built.
namespace lf {
class Game;
}

namespace lf::ui {

void register_ui(Game& game);

}  // namespace lf::ui
