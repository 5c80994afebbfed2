#pragma once
// Tweens: a call names an instance, the seconds of one leg and a flat list that mixes property
// triplets (name, from, to) with options; obj_anim_controller steps every tween once a frame.
//
//   create_animation(inst, 0.5, {"image_alpha", undefined, 1, "delay", 0.2,
//                                "onComplete", scr_destroy});
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/curves.h"
#include "engine/callback.h"
#include "engine/instance.h"
#include "engine/room.h"

namespace lf::core {

// A from value left open: the property's value at the moment of the call.
struct Undefined {};
inline constexpr Undefined undefined{};

// Run in the tweened instance at the end of every leg.
using TweenScript = Callback<>;

// One element of a tween's list.
class TweenArg {
  public:
    TweenArg(Undefined) {}
    TweenArg(double v) : value_(v) {}
    TweenArg(int v) : value_(static_cast<double>(v)) {}
    TweenArg(bool v) : value_(v) {}
    TweenArg(const char* v) : value_(std::string(v)) {}
    TweenArg(std::string v) : value_(std::move(v)) {}
    TweenArg(TweenScript v) : value_(std::move(v)) {}
    template <class F>
    requires(std::is_invocable_v<F&, Instance&> && !std::is_same_v<std::decay_t<F>, TweenScript>)
        TweenArg(F f)
        : value_(TweenScript(std::move(f))) {}

    bool is_undefined() const { return std::holds_alternative<Undefined>(value_); }
    bool is_number() const { return std::holds_alternative<double>(value_); }
    bool is_text() const { return std::holds_alternative<std::string>(value_); }
    double number() const { return std::get<double>(value_); }
    const std::string& text() const { return std::get<std::string>(value_); }
    // An option's value as a number: texts are read as numbers, bools as 0 or 1, else 0.
    double to_number() const;
    bool to_bool() const { return to_number() != 0; }
    // The script, or an empty one when the element is not a script.
    TweenScript to_script() const;

  private:
    std::variant<Undefined, double, bool, std::string, TweenScript> value_;
};

using TweenParams = std::vector<TweenArg>;

// One registered tween. The caller of create_animation may keep it and set anim_paused or
// anim_finished later.
struct animate_object {
    Ref<Instance> anim_object;
    std::string anim_object_name;
    bool anim_object_persistent = false;  // at creation; never read again from the instance
    RoomId anim_room = kNoRoom;
    bool anim_paused = false;
    bool anim_finished = false;  // removed at the next visit, without writing to the instance
    double anim_position = 0;    // progress of the current leg, 0..1
    std::map<std::string, std::pair<double, double>> anim_properties;  // name -> [from, to]
    TweenScript anim_oncomplete;
    double anim_delay_start = 0;   // frames, not rounded
    double anim_delay_actual = 0;  // frames left of the current wait
    bool anim_yoyo = false;
    int anim_repeat = 0;  // legs left after the current one; negative: endless
    std::vector<std::string> anim_array_properties;  // the visiting order
    CurveChannel anim_channel;
    double anim_speed = 0;  // position step per property visit
};

using AnimationRef = std::shared_ptr<animate_object>;

// The property whose from and to are colours, mixed channel by channel without the curve.
inline constexpr std::string_view kBlendProperty = "image_blend";

// Registers a tween of `seconds` per leg and returns it. A newer tween that names a property
// of a registered tween of the same instance ends that whole tween, without its completion
// script. Returns null, with a warning, when no controller exists or no usable triplet is left.
AnimationRef create_animation(Instance& inst, double seconds, const TweenParams& params);

// The latest tween made for an instance (its `_animation`), or null.
AnimationRef instance_animation(Instance& inst);

// Presets: "escala", "alpha", "escala_alpha" (to 1 from the current values), "crece_achica"
// (scales to 1.25 and back) and "achica_crece" (to 0.85 and back). Any other name does nothing.
AnimationRef scr_animar(Instance& inst, double seconds = 0.5,
                        std::string_view preset = "escala_alpha");

// The tween runner (anim_controller.h).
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

}  // namespace lf::core
