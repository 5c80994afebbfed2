#pragma once
// The sparkle particle system that shining buttons burst every step, made on the first burst.
namespace lf {
class Instance;
}

namespace lf::ui {

inline constexpr double kSparkleSystemDepth = -60;

// One burst of the sparkle system at the button's position.
void emit_button_sparkle(Instance& button);

}  // namespace lf::ui
