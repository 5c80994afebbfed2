#include "ui/button_sparkles.h"

#include <optional>

#include "core/particles.h"
#include "engine/game.h"

namespace lf::ui {

namespace {

struct ButtonSparkles {
    bool made = false;  // one attempt: a design that cannot be loaded is reported once
    std::optional<core::ParticleRecord> particle_brillo;
};

}  // namespace

void emit_button_sparkle(Instance& button) {
    Game& game = button.game();
    ButtonSparkles& s = game.state<ButtonSparkles>();
    if (!s.made) {
        s.made = true;
        s.particle_brillo = core::createParticle(game, "particle_brillo", kSparkleSystemDepth);
    }
    if (s.particle_brillo && s.particle_brillo->particleSystem.exists())
        core::drawParticle(button, *s.particle_brillo);
}

}  // namespace lf::ui
