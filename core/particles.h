#pragma once
// Particle bursts from our designed particle systems (data/particles/<name>.json). A system
// lives in a persistent host instance at the system's depth, which steps and draws it.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "platform/video/particles.h"

namespace lf::core {

inline constexpr const char* kParticleFolder = "particles/";

class particle_system_host : public Instance {
  public:
    LF_OBJECT(particle_system_host)
    void on_create() override;
    void on_step() override;
    void on_draw() override;

    ParticleSystem system;
    std::mt19937 rng;
};

struct ParticleRecord {
    int amountEmitters = 0;
    Ref<particle_system_host> particleSystem;
    std::vector<Emitter> particleEmitters;  // as designed, before any move
};

// A new live system from the design `asset` at `depth` (the caller's when not given);
// nothing, with an ERROR line, when the design cannot be loaded.
std::optional<ParticleRecord> createParticle(Instance& self, const std::string& asset);
std::optional<ParticleRecord> createParticle(Game& game, const std::string& asset, double depth);

// One burst of every emitter, last to first, with its designed region moved by
// (x1, x2, y1, y2) and its count raised by `extra`.
void drawParticle(Instance& self, const ParticleRecord& record);
void drawParticle(const ParticleRecord& record, double x1, double x2, double y1, double y2,
                  int extra = 0);

}  // namespace lf::core
