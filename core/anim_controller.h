#pragma once
// The one tween runner of the game, persistent for the whole run. Each step visits the
// registered tweens from the newest to the oldest and moves each by one frame; room end cuts
// the tweens of instances that were not persistent; a timer sweeps out tweens of vanished
// instances every `interval` seconds.
#include <unordered_map>
#include <vector>

#include "core/curves.h"
#include "core/tween.h"
#include "engine/instance.h"

namespace lf::core {

class obj_anim_controller : public Instance {
  public:
    LF_OBJECT(obj_anim_controller)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_room_end() override;

    // Marks the record finished and deletes the entry at index.
    void finishAnimation(const AnimationRef& record, size_t index);
    // The room-end cut: every tween of an instance that was not persistent is finished.
    void clearAnimations();
    // The sweep: removes unfinished tweens whose instance is gone.
    void clearAnimationsAlive();

    std::vector<AnimationRef> animations;  // oldest first
    int amount_animations = 0;
    double interval = 15;  // seconds between sweeps
    EaseCurves curves;     // set by create_anim_controller before the first tween

    // Each instance's latest tween, by instance id.
    std::unordered_map<InstanceId, AnimationRef> latest;

  private:
    enum class Visit { Next, Stop };
    Visit visit(size_t index);
    Visit advance(size_t index, const AnimationRef& rec, Instance& inst);
    void end_leg(size_t index, const AnimationRef& rec);
    void report_error(const AnimationRef& rec, const std::string& what);
    void forget_vanished();
};

// Makes the controller unless one exists, with the shipped ease curves (a game without a
// platform eases in straight lines). Returns the controller.
Ref<obj_anim_controller> create_anim_controller(Game& game);
Ref<obj_anim_controller> create_anim_controller(Game& game, const EaseCurves& curves);

}  // namespace lf::core
