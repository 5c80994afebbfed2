/*
 * Moves every registered tween by one frame per step and takes finished ones out of the shared
 * list. on_step walks the list backwards through visit(), which handles pauses, delays, room
 * changes and vanished objects before advance() writes the new values; end_leg() then runs the
 * completion script and repeats or ends the tween. Ending happens in two stages in several places:
 * a record is marked finished first and erased at a later visit. Completion scripts may change the
 * list in the middle of a pass, so records are held by reference and indexes are checked again
 * before use.
 */
#include "core/anim_controller.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/controllers.h"
#include "core/print.h"
#include "engine/game.h"
#include "platform/root/platform.h"

namespace lf::core {

namespace {

const std::string kErrorRule = "---------ANIMATION ERROR ---------";

// A colour is held as a double with 8 bits per channel; shifts 0, 8 and 16 pick the three
// channels.
int channel_of(double colour, int shift) {
    return (static_cast<int>(colour) >> shift) & 0xFF;
}

// Red, green and blue each linear in p.
double mix_colour(double from, double to, double p) {
    int mixed = 0;
    for (int shift : {0, 8, 16}) {
        const int a = channel_of(from, shift), b = channel_of(to, shift);
        // Each channel is rounded by itself so that no fraction spills into its neighbour: from 0
        // to 255 at p 0.5 gives 127.5, stored as 128.
        mixed |= static_cast<int>(std::lround(a + (b - a) * p)) << shift;
    }
    return mixed;
}

// The position enters twice: through the curve and once more as a factor.
double value_at(const animate_object& rec, const std::string& name, double p) {
    const auto& [from, to] = rec.anim_properties.at(name);
    if (name == kBlendProperty) return mix_colour(from, to, p);
    // From 0 to 100 at p 0.5, a curve value of 0.5 gives 100 * 0.5 * 0.5 = 25, not 50.
    return from + (to - from) * rec.anim_channel.evaluate(p) * p;
}

// The throw is caught in visit(), which reports the tween and ends it, so a misspelt field name
// does not stop the step.
void write(Instance& inst, const std::string& name, double value) {
    if (!inst.set_field(name, value))
        throw std::runtime_error(std::string(inst.object_name()) + " has no field \"" + name +
                                 "\"");
}

bool moved_out(const animate_object& rec, RoomId room) {
    return rec.anim_room != room && !rec.anim_object_persistent;
}

}  // namespace

void obj_anim_controller::on_create() {
    // The count includes this instance, so more than one means another exists; the newcomer
    // reports itself and leaves before it arms a timer.
    if (world().count<obj_anim_controller>() > 1) {
        game().report_unhandled({std::string(object_name()) + " can't be created more than 1 times",
                                 object_name(), "create", id()});
        world().remove(*this);
        return;
    }
    persistent = true;
    alarm[0] = kFrameRate * interval;
}

// [SECTION] step

void obj_anim_controller::on_step() {
    // Tweens that completion scripts make are appended behind the start and wait a frame.
    for (size_t i = animations.size(); i-- > 0;) {
        // A completion script can shorten the list by more than the visited entry, leaving i past
        // its end.
        if (i >= animations.size()) continue;
        if (visit(i) == Visit::Stop) return;
    }
}

obj_anim_controller::Visit obj_anim_controller::visit(size_t index) {
    const AnimationRef rec = animations[index];  // kept alive through its completion script
    if (rec->anim_finished) {
        finishAnimation(rec, index);
        return Visit::Next;
    }
    if (rec->anim_paused) return Visit::Next;
    // The delay counts steps: a delay of 3 holds the tween for three visits and it moves on the
    // fourth. A paused tween does not use up its delay.
    if (rec->anim_delay_actual > 0) {
        rec->anim_delay_actual -= 1;
        return Visit::Next;
    }
    // Marked here and erased at the next visit. Stop ends this frame's pass, so older tweens are
    // not moved until the next step.
    if (moved_out(*rec, world().room())) {
        rec->anim_finished = true;
        return Visit::Stop;
    }
    Instance* inst = rec->anim_object.get();
    if (!inst) {  // nothing left to move
        finishAnimation(rec, index);
        return Visit::Next;
    }
    // A failing tween is finished and the others still move this frame.
    try {
        return advance(index, rec, *inst);
    } catch (const std::exception& e) {
        report_error(rec, e.what());
    } catch (...) {
        report_error(rec, "unknown error");
    }
    return Visit::Next;
}

// Each property is one step further along than the one before it.
obj_anim_controller::Visit obj_anim_controller::advance(size_t index, const AnimationRef& rec,
                                                        Instance& inst) {
    const double step = rec->anim_speed * (1 + game().clock().delta());
    double p = rec->anim_position;
    for (const std::string& name : rec->anim_array_properties) {
        // With two properties and a step of 0.25, the first frame writes them at 0.25 and 0.5, the
        // second at 0.75 and 1. More properties therefore bring the end sooner, and the order of
        // the names matters.
        p = std::min(1.0, p + step);
        rec->anim_position = p;
        write(inst, name, value_at(*rec, name, p));
    }
    if (p >= 1) end_leg(index, rec);
    return Visit::Next;
}

// Writes the exact end values first, because properties before the last may still stand short of
// 1. The pairs are swapped for the way back only when another leg follows.
void obj_anim_controller::end_leg(size_t index, const AnimationRef& rec) {
    Instance& inst = *rec->anim_object;
    const bool swap = rec->anim_repeat != 0 && rec->anim_yoyo;
    for (const std::string& name : rec->anim_array_properties) {
        auto& pair = rec->anim_properties.at(name);
        write(inst, name, pair.second);
        if (swap) std::swap(pair.first, pair.second);
    }
    run_callback(rec->anim_oncomplete, rec->anim_object, Ref<Instance>());
    // Read after the completion script. 0 ends the tween, a positive count falls by one per leg,
    // so 2 plays three legs in all, and a negative count repeats without end. Each new leg waits
    // out the starting delay again.
    if (rec->anim_repeat == 0) {
        finishAnimation(rec, index);
        return;
    }
    if (rec->anim_repeat > 0) --rec->anim_repeat;
    rec->anim_delay_actual = rec->anim_delay_start;
    rec->anim_position = 0;
}

void obj_anim_controller::report_error(const AnimationRef& rec, const std::string& what) {
    // Only marked here; the next step's visit erases the record.
    rec->anim_finished = true;
    Game& g = game();
    scr_show_debug_message(g, kErrorRule);
    scr_show_debug_message(g, "####---- OBJECT: " + rec->anim_object_name + " ----####");
    scr_show_debug_message(g, what);
    scr_show_debug_message(g, kErrorRule);
}

void obj_anim_controller::finishAnimation(const AnimationRef& record, size_t index) {
    record->anim_finished = true;
    // A completion script may have moved the list; find the record again if so.
    if (index >= animations.size() || animations[index] != record) {
        auto it = std::find(animations.begin(), animations.end(), record);
        // A record already taken out returns here, so the count is not lowered twice for it.
        if (it == animations.end()) return;
        index = static_cast<size_t>(it - animations.begin());
    }
    animations.erase(animations.begin() + static_cast<std::ptrdiff_t>(index));
    --amount_animations;
}

// [SECTION] room end and sweep

void obj_anim_controller::on_room_end() {
    clearAnimations();
}

// Marks the records without erasing them, and the next steps take them out. Tweens of persistent
// objects run on into the next room.
void obj_anim_controller::clearAnimations() {
    amount_animations = static_cast<int>(animations.size());
    for (const AnimationRef& rec : animations) {
        if (rec->anim_finished || rec->anim_object_persistent) continue;
        rec->anim_finished = true;
        scr_show_debug_message(
            game(), "Deleted animation already running to object" + rec->anim_object_name);
    }
}

void obj_anim_controller::on_alarm(int index) {
    if (index != 0) return;
    // The sweep runs only above three counted tweens, while the entries of `latest` for vanished
    // instances are dropped each time. The alarm has to be set again here or the timer would run
    // once.
    if (amount_animations > 3) clearAnimationsAlive();
    forget_vanished();
    alarm[0] = kFrameRate * interval;
}

void obj_anim_controller::clearAnimationsAlive() {
    amount_animations = static_cast<int>(animations.size());
    // Walks backwards because finishAnimation erases at i, which leaves the lower indexes valid.
    for (size_t i = animations.size(); i-- > 0;) {
        const AnimationRef rec = animations[i];
        if (rec->anim_finished) {
            scr_show_debug_message(
                game(), "Que raro, la animación de " + rec->anim_object_name + " no termino");
        } else if (!rec->anim_object.exists()) {
            scr_show_debug_message(game(), "Eliminada la de objeto: " + rec->anim_object_name);
            finishAnimation(rec, i);
        }
    }
}

void obj_anim_controller::forget_vanished() {
    std::erase_if(latest, [this](const auto& entry) { return !world().find(entry.first); });
}

// [SECTION] start-up

Ref<obj_anim_controller> create_anim_controller(Game& game, const EaseCurves& curves) {
    World& w = game.world();
    // An existing controller keeps its own curves; the ones passed in are then ignored.
    if (auto existing = held_controller<obj_anim_controller>(game)) return existing;
    return w.create<obj_anim_controller>(0, 0, 0,
                                         [&](obj_anim_controller& c) { c.curves = curves; });
}

Ref<obj_anim_controller> create_anim_controller(Game& game) {
    EaseCurveLoad load = load_ease_curves(game.platform().files().data_root());
    for (const std::string& problem : load.problems)
        print(game, 3, problem + "; it eases in a straight line");
    return create_anim_controller(game, load.curves);
}

}  // namespace lf::core
