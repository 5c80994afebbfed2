#pragma once
// The eight text and label colours of every screen.
namespace lf {
class Game;
}

namespace lf::core {

// An RGB colour (#RRGGBB) in the runtime's 0xBBGGRR form.
constexpr int rgb(int hex) {
    return ((hex & 0xFF) << 16) | (hex & 0xFF00) | ((hex >> 16) & 0xFF);
}

void init_fonts(Game& game);

}  // namespace lf::core
