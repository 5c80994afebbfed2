/*
 * Loads a designed particle system, hands it to a persistent host that steps and draws it, and
 * fires bursts from it on request. The caller keeps a record holding a reference to the host and a
 * copy of the emitters as designed.
 */
#include "core/particles.h"

#include <algorithm>

#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"
#include "platform/video/particle_design.h"

namespace lf::core {

void particle_system_host::on_create() {
    persistent = true;
    // Seeded from the game's generator, so a repeatable game seed gives repeatable bursts.
    rng.seed(static_cast<std::mt19937::result_type>(game().rng().engine()()));
}

void particle_system_host::on_step() {
    system.step();
}

void particle_system_host::on_draw() {
    Game& g = game();
    system.draw(g.platform().video());
}

std::optional<ParticleRecord> createParticle(Instance& self, const std::string& asset) {
    return createParticle(self.game(), asset, self.depth);
}

std::optional<ParticleRecord> createParticle(Game& game, const std::string& asset, double depth) {
    const auto file = game.platform().files().find_for_read(kParticleFolder + asset + ".json");
    ParticleDesign design;
    if (file) design = load_particle_design(file->string(), game.sprites(), int(depth));
    // Covers both a missing file and a failed load, since either leaves the system empty.
    if (!design.system) {
        print(game, 3, "The particle system", asset,
              "could not be made:", file ? design.error : std::string("no design file"));
        return std::nullopt;
    }
    ParticleRecord record;
    // Copied before the system is moved into the host below; afterwards the design no longer holds
    // it.
    record.particleEmitters = design.system->emitters();
    record.amountEmitters = static_cast<int>(record.particleEmitters.size());
    record.particleSystem = game.world().create<particle_system_host>(
        0, 0, depth, [&](particle_system_host& host) { host.system = std::move(*design.system); });
    return record;
}

void drawParticle(Instance& self, const ParticleRecord& record) {
    // Passing each coordinate twice shifts the region without changing its size.
    drawParticle(record, self.x, self.x, self.y, self.y);
}

void drawParticle(const ParticleRecord& record, double x1, double x2, double y1, double y2,
                  int extra) {
    particle_system_host* host = record.particleSystem.get();
    // A record can outlive its host; a burst then does nothing.
    if (!host) return;
    auto& live = host->system.emitters();
    const int count = std::min(record.amountEmitters, static_cast<int>(live.size()));
    for (int i = count - 1; i >= 0; --i) {
        const Emitter& designed = record.particleEmitters[static_cast<std::size_t>(i)];
        EmitterRegion& region = live[static_cast<std::size_t>(i)].region;
        // Starting again from the designed region keeps moves from adding up: a designed xmin of
        // -10 with x1 at 100 gives 90 on every burst.
        region = designed.region;
        region.xmin += x1;
        region.xmax += x2;
        region.ymin += y1;
        region.ymax += y2;
        host->system.burst(i, designed.count + extra, host->rng);
    }
}

}  // namespace lf::core
