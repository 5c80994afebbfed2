#pragma once
// Particle systems: types (look and motion), emitters (a region that bursts one type) and
// systems with a depth that hold live particles. Stepped once a frame; randomness comes from the
// caller's generator so that a seeded run repeats exactly. Directions are degrees,
// counter-clockwise from the right (90 is up); speeds and sizes are per frame.
#include <array>
#include <random>
#include <string>
#include <vector>

#include "platform/video/renderer.h"

namespace lf {

enum class ParticleShape { square, disk, ring, sprite };
enum class EmitterShape { rectangle, ellipse, line };
enum class Distribution { linear, gaussian };

struct Range {
    double min = 0, max = 0;
};

struct ParticleType {
    std::string name;
    ParticleShape shape = ParticleShape::disk;
    int sprite = -1;   // for ParticleShape::sprite
    Range size{4, 4};  // diameter (or sprite scale) at birth
    double size_change = 0;
    std::array<int, 3> colours{kWhite, kWhite, kWhite};  // at birth, half life, death
    std::array<double, 3> alphas{1, 1, 1};
    Range speed{0, 0};
    double speed_change = 0;
    Range direction{0, 360};
    double gravity = 0;
    double gravity_direction = 270;
    Range life{30, 30};  // frames
    bool additive = false;
};

struct EmitterRegion {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    EmitterShape shape = EmitterShape::rectangle;
    Distribution distribution = Distribution::linear;
};

struct Emitter {
    EmitterRegion region;
    int type = 0;  // index into the system's types
    int count = 1;
};

struct Particle {
    int type = 0;
    double x = 0, y = 0, vx = 0, vy = 0;
    double size = 0;
    int age = 0, life = 1;
};

class ParticleSystem {
  public:
    explicit ParticleSystem(int depth = 0) : depth_(depth) {}

    int depth() const { return depth_; }
    void set_depth(int depth) { depth_ = depth; }
    int add_type(ParticleType type);
    int add_emitter(Emitter emitter);
    const std::vector<ParticleType>& types() const { return types_; }
    std::vector<Emitter>& emitters() { return emitters_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // `count` particles of the emitter's type in the emitter's region.
    void burst(int emitter, int count, std::mt19937& rng);
    void burst_type(int type, const EmitterRegion& region, int count, std::mt19937& rng);
    void step();
    void draw(Renderer& renderer) const;
    void clear() { particles_.clear(); }

  private:
    void draw_one(Renderer& renderer, const Particle& p) const;

    int depth_;
    std::vector<ParticleType> types_;
    std::vector<Emitter> emitters_;
    std::vector<Particle> particles_;
};

// A point of the region as its shape and distribution place it.
struct PointF {
    double x = 0, y = 0;
};
PointF sample_region(const EmitterRegion& region, std::mt19937& rng);

}  // namespace lf
