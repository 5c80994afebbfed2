#pragma once
// The fire on a held lane button: its lane button switches it on at the hit note's height and
// off when the lane is let go; after a release it stays dark for a quarter second.
#include "engine/instance.h"
#include "platform/video/particles.h"

namespace lf::songs {

inline constexpr const char* kFireLayer = "fuegos_no_borrar";
inline constexpr int kFireHoldOffFrames = 15;

class obj_fuego_gameplay : public Instance {
  public:
    LF_OBJECT(obj_fuego_gameplay)
    void on_step() override;
    void on_draw() override {}
    void visit_fields(FieldVisitor& visitor) override;

    int activado = 0;
    int temporizador = 0;

    // On at a height; off with the hold-off after a release.
    void switch_on(double at_y);
    void release();
};

// A fire for a lane button at (x, y) on the fire layer of the room (or at the layer's depth
// without one).
Ref<obj_fuego_gameplay> make_lane_fire(World& world, double x, double y);
// The flames every fire bursts into, or null before the first burst.
const ParticleSystem* lane_fire_flames(Game& game);

}  // namespace lf::songs
