/*
 * Simulates and draws short-lived particles. A burst places new ones in a region and draws their
 * speed, direction, size and life from the type's ranges; step ages, moves and removes them; draw
 * blends colour and alpha from age over life. Particles refer to their type by index, which stays
 * valid because types are only ever appended.
 */
#include "platform/video/particles.h"

#include <algorithm>
#include <cmath>

namespace lf {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

// Our own draws from the raw generator output, so that a seed gives the same particles with
// every standard library.
double unit(std::mt19937& rng) {
    // The generator gives 32-bit values, so dividing by 2^32 yields 0 up to but not including 1.
    return rng() / 4294967296.0;
}

double between(const Range& r, std::mt19937& rng) {
    return r.min + (r.max - r.min) * unit(rng);
}

// Centred on 0, within -1..1, most draws near the middle.
double centred(Distribution d, std::mt19937& rng) {
    if (d == Distribution::linear) return unit(rng) * 2 - 1;
    // The floor keeps log() away from 0, where it would be infinite.
    double u1 = std::max(unit(rng), 1e-12), u2 = unit(rng);
    // A Box-Muller normal draw; dividing by 3 puts three standard deviations at the region's edge,
    // and the clamp catches the rare draws beyond.
    double g = std::sqrt(-2 * std::log(u1)) * std::cos(2 * kPi * u2) / 3;
    return std::clamp(g, -1.0, 1.0);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// A value of three keys over life: birth, half life, death.
double over_life(const std::array<double, 3>& keys, double t) {
    // Each half of life is stretched to 0..1: t = 0.75 lies halfway between the second and third
    // keys.
    return t < 0.5 ? lerp(keys[0], keys[1], t * 2) : lerp(keys[1], keys[2], t * 2 - 1);
}

// Blends each byte on its own so that no channel spills into the next: a quarter of the way
// through life, 0x0000FF towards 0xFF0000 gives 127.5, rounded to 128, in both, so 0x800080.
int colour_over_life(const std::array<int, 3>& colours, double t) {
    auto channel = [&](int shift) {
        std::array<double, 3> keys;
        for (int i = 0; i < 3; ++i)
            keys[i] = (colours[i] >> shift) & 0xFF;
        return static_cast<int>(std::lround(over_life(keys, t))) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

}  // namespace

PointF sample_region(const EmitterRegion& r, std::mt19937& rng) {
    double cx = (r.xmin + r.xmax) / 2, cy = (r.ymin + r.ymax) / 2;
    double hx = (r.xmax - r.xmin) / 2, hy = (r.ymax - r.ymin) / 2;
    if (r.shape == EmitterShape::line) {
        // One draw moves both axes, so points lie on the line from (xmin, ymin) to (xmax, ymax).
        double t = centred(r.distribution, rng);
        return {cx + hx * t, cy + hy * t};
    }
    if (r.shape == EmitterShape::ellipse) {
        double a = unit(rng) * 2 * kPi;
        double d = std::fabs(centred(r.distribution, rng));
        // The square root offsets the small area near the centre: half the points fall beyond 0.71
        // of the radius. The linear case has already used a draw above, and dropping it would
        // change every later value of a seeded run.
        if (r.distribution == Distribution::linear) d = std::sqrt(unit(rng));  // even over area
        return {cx + hx * d * std::cos(a), cy + hy * d * std::sin(a)};
    }
    double u = centred(r.distribution, rng);
    double v = centred(r.distribution, rng);
    return {cx + hx * u, cy + hy * v};
}

int ParticleSystem::add_type(ParticleType type) {
    types_.push_back(std::move(type));
    return static_cast<int>(types_.size()) - 1;
}

int ParticleSystem::add_emitter(Emitter emitter) {
    emitters_.push_back(emitter);
    return static_cast<int>(emitters_.size()) - 1;
}

void ParticleSystem::burst(int emitter, int count, std::mt19937& rng) {
    if (emitter < 0 || emitter >= static_cast<int>(emitters_.size())) return;
    const Emitter& e = emitters_[emitter];
    burst_type(e.type, e.region, count, rng);
}

void ParticleSystem::burst_type(int type, const EmitterRegion& region, int count,
                                std::mt19937& rng) {
    if (type < 0 || type >= static_cast<int>(types_.size())) return;
    const ParticleType& t = types_[type];
    for (int i = 0; i < count; ++i) {
        PointF at = sample_region(region, rng);
        double speed = between(t.speed, rng);
        double dir = between(t.direction, rng) * kDeg;
        // Screen y grows downwards, so the vertical part is negated and direction 90 moves up.
        Particle p{type, at.x, at.y, speed * std::cos(dir), -speed * std::sin(dir)};
        p.size = between(t.size, rng);
        // At least one frame, since draw_one divides by life.
        p.life = std::max(1, static_cast<int>(std::lround(between(t.life, rng))));
        particles_.push_back(p);
    }
}

void ParticleSystem::step() {
    for (Particle& p : particles_) {
        const ParticleType& t = types_[p.type];
        ++p.age;
        double speed = std::hypot(p.vx, p.vy);
        // A particle at rest has no direction to scale along, and the test also avoids dividing by
        // 0. Speed 3 with a change of -1 is scaled by 2/3; braking stops at 0 and does not
        // reverse.
        if (t.speed_change != 0 && speed > 0) {
            double scaled = std::max(0.0, speed + t.speed_change) / speed;
            p.vx *= scaled;
            p.vy *= scaled;
        }
        p.vx += t.gravity * std::cos(t.gravity_direction * kDeg);
        p.vy -= t.gravity * std::sin(t.gravity_direction * kDeg);
        p.x += p.vx;
        p.y += p.vy;
        p.size = std::max(0.0, p.size + t.size_change);
    }
    // A particle of life 30 goes in its thirtieth step, so it is drawn at ages 0 to 29 and only
    // comes close to its death keys.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

// draw_one overwrites the shared colour, alpha and blend mode, so the caller's state is put back
// afterwards.
void ParticleSystem::draw(Renderer& renderer) const {
    DrawState saved = renderer.state();
    for (const Particle& p : particles_)
        draw_one(renderer, p);
    renderer.state() = saved;
}

void ParticleSystem::draw_one(Renderer& renderer, const Particle& p) const {
    const ParticleType& t = types_[p.type];
    double life = static_cast<double>(p.age) / p.life;
    int colour = colour_over_life(t.colours, life);
    double alpha = std::clamp(over_life(t.alphas, life), 0.0, 1.0);
    DrawState& s = renderer.state();
    s.blend = t.additive ? BlendMode::additive : BlendMode::normal;
    s.colour = colour;
    s.alpha = alpha;
    // Size is a diameter for the drawn shapes but a scale factor for sprites.
    double r = p.size / 2;
    switch (t.shape) {
        case ParticleShape::sprite:
            renderer.draw_sprite_ext({t.sprite, 0, p.x, p.y, p.size, p.size, 0, colour, alpha});
            break;
        case ParticleShape::square:
            renderer.draw_rectangle(p.x - r, p.y - r, p.x + r, p.y + r, false);
            break;
        case ParticleShape::disk:
            renderer.draw_circle(p.x, p.y, r, false);
            break;
        case ParticleShape::ring:
            renderer.draw_circle(p.x, p.y, r, true);
            break;
    }
}

}  // namespace lf
