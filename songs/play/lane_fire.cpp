/*
 * Emits flame and ring particles from a lane's fire on each step while it is on and its hold-off
 * has run out. The lane button drives it through switch_on and release, while all fires of a game
 * share one pair of particle records kept in the game's state.
 */
#include "songs/play/lane_fire.h"

#include <optional>

#include "core/particles.h"
#include "engine/game.h"

namespace lf::songs {

namespace {

constexpr double kFireDepth = -20;

// The flame and ring systems every fire of a game bursts into, made on the first burst; one
// attempt, so a design that cannot be loaded is reported once.
struct FireParticles {
    bool made = false;
    std::optional<core::ParticleRecord> particle_fuegoGameplay, particle_circuloGameplay;
};

FireParticles& fire_particles(Game& game) {
    FireParticles& f = game.state<FireParticles>();
    if (!f.made) {
        // Set before loading, so a failed load leaves an empty record that burst skips, and is not
        // tried again on each step.
        f.made = true;
        f.particle_fuegoGameplay = core::createParticle(game, "particle_fuegoGameplay", kFireDepth);
        f.particle_circuloGameplay =
            core::createParticle(game, "particle_circuloGameplay", kFireDepth);
    }
    return f;
}

void burst(Instance& at, const std::optional<core::ParticleRecord>& record) {
    if (record) core::drawParticle(at, *record);
}

}  // namespace

// The hold-off counts down even when the fire has been switched on again, so a hit right after a
// release shows no flames until the 15 steps are over.
void obj_fuego_gameplay::on_step() {
    if (activado != 1 && temporizador <= 0) return;
    if (temporizador > 0) {
        --temporizador;
        return;
    }
    FireParticles& f = fire_particles(game());
    burst(*this, f.particle_fuegoGameplay);
    burst(*this, f.particle_circuloGameplay);
}

void obj_fuego_gameplay::switch_on(double at_y) {
    y = at_y;
    activado = 1;
}

void obj_fuego_gameplay::release() {
    activado = 0;
    temporizador = kFireHoldOffFrames;
}

void obj_fuego_gameplay::visit_fields(FieldVisitor& v) {
    Instance::visit_fields(v);
    v.visit("activado", activado) && v.visit("temporizador", temporizador);
}

Ref<obj_fuego_gameplay> make_lane_fire(World& world, double x, double y) {
    const int layer = world.layer_index(kFireLayer);
    const double depth = layer >= 0 ? world.layers()[static_cast<size_t>(layer)].depth : kFireDepth;
    return world.create<obj_fuego_gameplay>(
        x, y, depth, [layer](obj_fuego_gameplay& fire) { fire.layer = layer; });
}

// Reads the state directly instead of through fire_particles, so that asking does not create the
// systems.
const ParticleSystem* lane_fire_flames(Game& game) {
    const auto& record = game.state<FireParticles>().particle_fuegoGameplay;
    const core::particle_system_host* host = record ? record->particleSystem.get() : nullptr;
    return host ? &host->system : nullptr;
}

}  // namespace lf::songs
