/*
 * Keeps the instances of a game and drives their events through rooms and frames. order_ owns them
 * in creation order, while by_id_ and the buckets point at them for lookups. Killing an instance
 * voids its handles at once but leaves the object in memory until the outermost DispatchScope
 * closes and compact frees it, so loops and handlers in progress keep valid pointers. Events pass
 * through invoke, which reports escaping exceptions to the host. Room requests wait in
 * pending_room_ until apply_room_change ends the old room and starts the new one.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>

namespace lf {

FoundInstance find_instance(const World* world, InstanceId id) {
    // A null world gives an empty result, so callers need no check of their own.
    return world ? world->find_live(id) : FoundInstance{};
}

World::World(Game& game, WorldHost& host) : game_(game), host_(host), sprites_(host.sprites()) {}

World::~World() {
    // No events at shutdown: the instances simply go.
    by_id_.clear();
    buckets_.clear();
    named_.clear();
    all_buckets_.clear();
    homes_.clear();
    // order_ owns the instances, so it is cleared after the containers that hold plain pointers to
    // them.
    order_.clear();
}

World::DispatchScope::~DispatchScope() {
    // Scopes nest, as when a handler destroys something; only the last one to close may free
    // memory.
    if (--w_.dispatch_depth_ == 0 && w_.has_dead_) w_.compact();
}

const SpriteCatalog& World::sprites() const {
    return sprites_;
}

// [SECTION] instances ----------------------------------------------------------------------

void World::attach(std::unique_ptr<Instance> inst, double x, double y, double depth) {
    inst->world_ = this;
    inst->id_ = next_id_++;
    inst->alive_ = true;
    inst->x = inst->xstart = x;
    inst->y = inst->ystart = y;
    inst->depth = depth;
    if (free_slots_.empty()) {
        inst->slot_ = &slots_.emplace_back();
    } else {
        // A reused slot had its generation raised when its former instance was killed, which keeps
        // old handles from matching the new one.
        inst->slot_ = free_slots_.back();
        free_slots_.pop_back();
    }
    // inst is empty after the move into order_, so the object is reached through this reference
    // from here on.
    Instance& added = *inst;
    by_id_[added.id_] = &added;
    order_.push_back(std::move(inst));
    // Existing buckets take the newcomer at their end, which keeps them in creation order. Walks
    // in progress go by index up to their starting size and do not reach it.
    for (Bucket* b : buckets_of(added))
        b->members.push_back({&added, b->accept(added)});
}

void World::run_create(Instance& inst) {
    DispatchScope scope(*this);
    invoke(inst, "create", [&] { inst.on_create(); });
}

Instance* World::find(InstanceId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

FoundInstance World::find_live(InstanceId id) const {
    Instance* inst = find(id);
    // Killed instances have left by_id_ already; deactivated ones are still found.
    return inst ? FoundInstance{inst, inst->slot_} : FoundInstance{};
}

void World::destroy(Instance& inst) {
    // destroying_ stops the recursion when on_destroy destroys its own instance again.
    if (!inst.alive_ || inst.destroying_) return;
    inst.destroying_ = true;
    DispatchScope scope(*this);
    invoke(inst, "destroy", [&] { inst.on_destroy(); });
    kill(inst);
}

void World::remove(Instance& inst) {
    if (!inst.alive_) return;
    // kill only marks the instance; outside any dispatch, the closing of this scope is what frees
    // it.
    DispatchScope scope(*this);
    kill(inst);
}

void World::kill(Instance& inst) {
    inst.alive_ = false;
    by_id_.erase(inst.id_);
    ++inst.slot_->generation;  // every handle to it reads as null from now on
    // The generation has to be raised before the slot is offered for reuse.
    free_slots_.push_back(std::exchange(inst.slot_, nullptr));
    for (Bucket* b : buckets_of(inst))
        b->has_dead = true;
    has_dead_ = true;
}

// Frees dead instances once no handler can still be running in them.
void World::compact() {
    // The buckets are cleaned before order_, because the test reads alive_ through pointers to
    // objects that the erase on order_ frees.
    for (Bucket* b : all_buckets_) {
        if (!std::exchange(b->has_dead, false)) continue;
        std::erase_if(b->members, [](const Bucket::Member& m) { return !m.instance->alive_; });
    }
    std::erase_if(order_, [](const std::unique_ptr<Instance>& p) { return !p->alive_; });
    has_dead_ = false;
}

// [SECTION] queries -------------------------------------------------------------------------

double World::distance_sq(const Instance& p, double px, double py) {
    double dx = p.x - px, dy = p.y - py;
    // The square is enough to rank distances and saves the root: offsets 3 and 4 give 25.
    return dx * dx + dy * dy;
}

void* World::Bucket::accept(Instance& inst) const {
    // A typed bucket returns the pointer converted to its own type, or null for other classes;
    // walk later casts that stored pointer straight back. A named bucket compares the exact object
    // name.
    if (cast) return cast(inst);
    return name == inst.object_name() ? &inst : nullptr;
}

// A new bucket starts with the live instances it takes, in creation order.
World::Bucket& World::fill(Bucket& b) const {
    for (const auto& p : order_) {
        if (!p->alive_) continue;
        if (void* typed = b.accept(*p)) b.members.push_back({p.get(), typed});
    }
    all_buckets_.push_back(&b);
    // The cached lists do not know the new bucket; if kept, later instances of classes already
    // seen would never be added to it.
    homes_.clear();
    return b;
}

const std::vector<World::Bucket*>& World::buckets_of(Instance& inst) const {
    // The answer is worked out from the first instance of a concrete class and reused for the
    // others, so object_name must not differ between instances of one class.
    auto [it, added] = homes_.try_emplace(&typeid(inst));
    if (added) {
        for (Bucket* b : all_buckets_)
            if (b->accept(inst)) it->second.push_back(b);
    }
    return it->second;
}

Ref<Instance> World::first_named(const std::string& name) const {
    auto it = named_.find(name);
    if (it == named_.end()) {
        auto made = std::make_unique<Bucket>();
        made->name = name;
        // The map will take over the unique_ptr, not the Bucket, so the address that fill stores
        // in all_buckets_ stays good.
        fill(*made);
        it = named_.emplace(name, std::move(made)).first;
    }
    Ref<Instance> found;
    walk_members(*it->second, [&](const Bucket::Member& m) {
        found = bound(*m.instance, *m.instance);
        // Returning false ends the walk at the first live member.
        return false;
    });
    return found;
}

// [SECTION] event dispatch ----------------------------------------------------------------

void World::invoke(Instance& inst, const char* event, const std::function<void()>& handler) {
    DispatchScope scope(*this);
    const bool outermost = handler_depth_ == 0;
    // A guard object, so the count goes down again even when the handler throws.
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) { ++d; }
        ~Depth() { --d; }
    } depth(handler_depth_);
    // A nested exception also unwinds the handler that caused it, and the report names the outer
    // event: if an alarm handler creates an instance whose create event throws, "alarm" is
    // reported for the instance that had the alarm.
    if (!outermost) {
        handler();  // the outermost handler catches for us
        return;
    }
    try {
        handler();
    } catch (const std::exception& e) {
        // inst can still be read if it destroyed itself, as the scope above holds back compact.
        host_.report_unhandled({e.what(), inst.object_name(), event, inst.id_});
    } catch (...) {
        host_.report_unhandled({"unknown exception", inst.object_name(), event, inst.id_});
    }
}

void World::broadcast(const char* event, const std::function<void(Instance&)>& handler) {
    DispatchScope scope(*this);
    // Handlers may append to order_ and make it reallocate, so the loop uses an index and a count
    // fixed at the start, not iterators.
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *order_[i];
        // Checked right before each call, since an earlier handler may have killed or deactivated
        // this instance.
        if (!live(inst)) continue;
        invoke(inst, event, [&] { handler(inst); });
    }
}

void World::run_alarms() {
    // Only alarms already counting when the pass begins count down: one set by a handler during
    // the pass (on its own instance or a later one) first counts on the next frame.
    for (const auto& p : order_)
        p->alarm_at_pass_ = p->alarm;
    broadcast("alarm", [](Instance& inst) {
        // A handler may destroy its own instance, which ends its remaining alarms.
        for (int n = 0; n < kAlarmCount && inst.alive_; ++n) {
            if (inst.alarm[n] <= 0 || inst.alarm[n] != inst.alarm_at_pass_[n]) continue;
            // An alarm at 2 drops to 1 in this pass and fires in the next; values of 0 or below
            // are off.
            inst.alarm[n] -= 1;
            if (inst.alarm[n] > 0) continue;
            inst.alarm[n] = -1;  // off before the handler, which may set it again
            inst.on_alarm(n);
        }
    });
}

void World::run_animation() {
    broadcast("animation end", [this](Instance& inst) {
        const SpriteInfo* info = sprites().get(inst.sprite_index);
        // Without a positive frame count there is nothing to wrap, and fmod below would divide by
        // zero.
        if (!info || info->frames <= 0) return;
        inst.image_index += inst.image_speed;
        const double frames = info->frames;
        if (inst.image_index >= frames || inst.image_index < 0) {
            // fmod keeps the sign, so playing backwards needs the extra step: with 4 frames, 4.5
            // becomes 0.5, while -0.5 stays negative and is then raised to 3.5.
            inst.image_index = std::fmod(inst.image_index, frames);
            if (inst.image_index < 0) inst.image_index += frames;
            inst.on_animation_end();
        }
    });
}

void World::run_outside_room() {
    broadcast("outside room", [this](Instance& inst) {
        BoundingBox b = inst.bbox();
        // The box must be wholly past an edge; one that merely touches it is still inside.
        bool outside = b.right < 0 || b.left > room_width_ || b.bottom < 0 || b.top > room_height_;
        // The event fires on the crossing, not on every frame spent outside; coming back in arms
        // it again.
        bool entered_outside = outside && !inst.was_outside_;
        inst.was_outside_ = outside;
        if (entered_outside) inst.on_outside_room();
    });
}

void World::deliver_async(const AsyncEvent& event) {
    // current_async() gives this pointer to handlers while the pass runs and null afterwards, so
    // the event must not be kept by address.
    current_async_ = &event;
    broadcast("async", [&](Instance& inst) { inst.on_async(event); });
    current_async_ = nullptr;
}

// The result holds plain pointers, valid until compact next frees dead instances; it is meant to
// be used at once and not stored.
std::vector<Instance*> World::draw_order() const {
    std::vector<Instance*> out;
    out.reserve(order_.size());
    for (const auto& p : order_)
        if (live(*p) && p->visible) out.push_back(p.get());
    // order_ is in creation order, so a stable sort keeps ties that way
    std::stable_sort(out.begin(), out.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    return out;
}

// [SECTION] rooms -------------------------------------------------------------------------

void World::room_goto(RoomId room) {
    // Refused here because start_room dereferences the lookup without a test. A valid request
    // replaces an earlier one still pending.
    if (!rooms_.get(room)) {
        host_.log(LogLevel::Error, "room_goto: no room " + std::to_string(room));
        return;
    }
    pending_room_ = room;
}

void World::room_goto(const std::string& name) {
    auto id = rooms_.find(name);
    if (!id) {
        host_.log(LogLevel::Error, "room_goto: no room named \"" + name + "\"");
        return;
    }
    pending_room_ = *id;
}

void World::room_restart() {
    if (room_ != kNoRoom) pending_room_ = room_;
}

std::string World::room_name() const {
    const RoomDef* def = rooms_.get(room_);
    return def ? def->name : std::string();
}

void World::apply_room_change() {
    if (pending_room_ == kNoRoom) return;
    // Cleared before the change, so a room_goto made by a handler during it survives and is
    // carried out at the next call.
    RoomId next = std::exchange(pending_room_, kNoRoom);
    end_room();
    start_room(next);
}

// The id must belong to a registered room, as it goes to start_room unchecked. A change still
// pending is dropped.
void World::open_room(RoomId room) {
    pending_room_ = kNoRoom;
    if (room_ != kNoRoom) end_room();
    start_room(room);
}

void World::end_room() {
    // Persistent instances get this event too, though they outlive the room.
    broadcast("room end", [](Instance& inst) { inst.on_room_end(); });
    DispatchScope scope(*this);
    // kill is called directly, so no destroy events run, and deactivated instances go as well.
    for (auto& p : order_)
        if (p->alive_ && !p->persistent) kill(*p);
}

void World::start_room(RoomId room) {
    const RoomDef& def = *rooms_.get(room);
    // Scripts and window tests outside the process follow the game from room to room by it.
    host_.log(LogLevel::Debug, "room start: " + def.name);
    room_ = room;
    room_width_ = def.width;
    room_height_ = def.height;
    // Layers and views are copied, so changes made during play leave the definition intact and a
    // restart begins from the original values.
    layers_ = def.layers;
    views_enabled = def.views_enabled;
    views = def.views;
    view_current = 0;

    // Ids only grow, so a lower id marks an instance carried over from before this room.
    const InstanceId first_new = next_id_;
    {
        DispatchScope scope(*this);
        for (const PlacedInstance& placed : def.instances) {
            // A placement without a layer, or with an unknown one, gets layer -1 and depth 0.
            int layer = placed.layer.empty() ? -1 : layer_index(placed.layer);
            double depth = layer >= 0 ? layers_[layer].depth : 0;
            placed.create(*this, placed.x, placed.y, depth, layer);
        }
        // Runs once the placed instances exist but before any room start event, so it can still
        // prepare them.
        if (def.creation_code) {
            try {
                def.creation_code(game_);
            } catch (const std::exception& e) {
                host_.report_unhandled({e.what(), def.name, "creation code", kNoInstance});
            }
        }
    }
    // Persistent instances first, then the room's own, each in creation order.
    DispatchScope scope(*this);
    // Instances made by the creation code are within this count; those made by the room start
    // handlers are not and get no such event.
    const size_t n = order_.size();
    for (bool carried : {true, false}) {
        for (size_t i = 0; i < n; ++i) {
            Instance& inst = *order_[i];
            // If first_new is 100010, instance 100004 runs in the first pass and 100010 in the
            // second.
            if (!live(inst) || (inst.id_ < first_new) != carried) continue;
            invoke(inst, "room start", [&inst] { inst.on_room_start(); });
        }
    }
}

int World::layer_index(const std::string& name) const {
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<int>(i);
    return -1;
}

void World::set_layer_active(const std::string& name, bool active) {
    int index = layer_index(name);
    if (index < 0) return;
    // The switch is stored in the instances, not in the layer, so those added to it later are not
    // affected by this call.
    for (auto& p : order_)
        if (p->alive_ && p->layer == index) p->active_ = active;
}

// [SECTION] views -------------------------------------------------------------------------

std::pair<double, double> World::screen_to_room(double gx, double gy) const {
    if (!views_enabled) return {gx, gy};
    int chosen = 0;
    // Going down from the highest index lets the view drawn last win where ports overlap. Right
    // and bottom edges are excluded, so adjoining ports never both claim a point.
    for (int i = kViewCount - 1; i >= 0; --i) {
        const View& v = views[i];
        if (v.visible && gx >= v.port_x && gx < v.port_x + v.port_w && gy >= v.port_y &&
            gy < v.port_y + v.port_h) {
            chosen = i;
            break;
        }
    }
    const View& v = views[chosen];
    // A camera 180 wide in a port 360 wide gives 0.5; with camera_x 40 and port_x 0, screen x 100
    // is room x 90. An empty port uses a scale of 1 instead of dividing by zero.
    double sx = v.port_w != 0 ? v.camera_w / v.port_w : 1;
    double sy = v.port_h != 0 ? v.camera_h / v.port_h : 1;
    return {v.camera_x + (gx - v.port_x) * sx, v.camera_y + (gy - v.port_y) * sy};
}

std::pair<double, double> World::room_to_screen(double rx, double ry) const {
    if (!views_enabled) return {rx, ry};
    const View& v = views[0];
    // The inverse scale, 360 / 180 = 2, takes room x 90 back to screen x 100.
    double sx = v.camera_w != 0 ? v.port_w / v.camera_w : 1;
    double sy = v.camera_h != 0 ? v.port_h / v.camera_h : 1;
    return {v.port_x + (rx - v.camera_x) * sx, v.port_y + (ry - v.camera_y) * sy};
}

}  // namespace lf

namespace lf {

void World::run_pointer_events(const PointerState& pointer) {
    const auto [rx, ry] = screen_to_room(pointer.x, pointer.y);
    broadcast("pointer", [&, rx = rx, ry = ry](Instance& inst) {
        // An instance without a sprite never counts as under the pointer.
        const bool inside = inst.sprite_index >= 0 && inst.bbox().contains(rx, ry);
        // The new state is stored before any handler runs, while the old one is kept to detect
        // leaving.
        const bool was_inside = std::exchange(inst.pointer_inside_, inside);
        if (pointer.pressed && inside) inst.on_pointer_pressed();
        // Each handler may destroy the instance, so alive_ is tested again before the next one.
        if (inst.alive_ && pointer.released && inside) inst.on_pointer_released();
        if (inst.alive_ && pointer.held && inside) inst.on_pointer_held();
        if (inst.alive_ && was_inside && !inside) inst.on_pointer_leave();
        // Sent wherever the pointer is, so an instance pressed earlier learns of a release outside
        // its box.
        if (inst.alive_ && pointer.released) inst.on_global_released();
    });
}

}  // namespace lf
