#pragma once
// The world: every live instance of one game, the current room, its layers and views.
//
// Sections: instances (create, destroy, lookup) · queries · event dispatch · rooms · views.
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/instance.h"
#include "engine/room.h"
#include "engine/world_host.h"
#include "platform/input/input_state.h"
#include "platform/sprite_info.h"

namespace lf {

class Game;

class World {
  public:
    World(Game& game, WorldHost& host);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Game& game() const { return game_; }

    // [SECTION] instances --------------------------------------------------------------
    // Constructs the instance, applies init (fields the create event already reads), runs the
    // create event and returns a handle; the handle is null when the create event destroyed it.
    template <class T, class Init>
    requires std::is_invocable_v<Init, T&> Ref<T> create(double x, double y, double depth,
                                                         Init&& init) {
        auto owned = std::make_unique<T>();
        T& inst = *owned;
        attach(std::move(owned), x, y, depth);
        const Ref<T> made = bound(inst, inst);  // the create event may free the instance
        init(inst);
        run_create(inst);
        return made;
    }
    template <class T>
    Ref<T> create(double x, double y, double depth = 0) {
        return create<T>(x, y, depth, [](T&) {});
    }

    void destroy(Instance& inst);
    // Removes without the destroy event (duplicate singletons, room changes).
    void remove(Instance& inst);
    Instance* find(InstanceId id) const;
    size_t instance_count() const { return by_id_.size(); }

    // [SECTION] queries (descendants included, creation order) --------------------------
    // Each walks only the instances of the type asked for, as they stood when the walk began:
    // instances made meanwhile are not visited, destroyed ones are skipped.
    template <class T>
    void with(const std::function<void(T&)>& body) {
        DispatchScope scope(*this);
        walk<T>([&](T& t, Instance&) {
            body(t);
            return true;
        });
    }
    template <class T>
    std::vector<Ref<T>> every() const {
        std::vector<Ref<T>> out;
        walk<T>([&](T& t, Instance& inst) {
            out.push_back(bound(t, inst));
            return true;
        });
        return out;
    }
    template <class T>
    bool exists() const {
        return first<T>().exists();
    }
    template <class T>
    int count() const {
        int n = 0;
        walk<T>([&](T&, Instance&) {
            ++n;
            return true;
        });
        return n;
    }
    template <class T>
    Ref<T> first() const {
        Ref<T> found;
        walk<T>([&](T& t, Instance& inst) {
            found = bound(t, inst);
            return false;
        });
        return found;
    }
    template <class T>
    Ref<T> nearest(double px, double py) const {
        Ref<T> best;
        double best_d = 0;
        bool any = false;
        walk<T>([&](T& t, Instance& inst) {
            const double d = distance_sq(inst, px, py);
            if (!any || d < best_d) best = bound(t, inst), best_d = d, any = true;
            return true;
        });
        return best;
    }
    // Instances whose bounding box holds the point, nearest first.
    template <class T>
    std::vector<Ref<T>> at_point(double px, double py) const {
        std::vector<std::pair<double, Ref<T>>> hits;
        walk<T>([&](T& t, Instance& inst) {
            if (inst.bbox().contains(px, py))
                hits.emplace_back(distance_sq(inst, px, py), bound(t, inst));
            return true;
        });
        std::stable_sort(hits.begin(), hits.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<Ref<T>> out;
        for (auto& hit : hits)
            out.push_back(hit.second);
        return out;
    }
    // A controller that exists once, kept in `held`: it is looked for only while that handle
    // is null (not made yet, or gone).
    template <class T>
    Ref<T> controller(Ref<T>& held) const {
        if (!held) held = first<T>();
        return held;
    }

    // The first live instance whose object is called `name` (descendants not included).
    Ref<Instance> first_named(const std::string& name) const;

    // [SECTION] event dispatch -----------------------------------------------------------
    // Runs one handler of one instance; an exception escaping the outermost handler is the
    // game's unhandled error.
    void invoke(Instance& inst, const char* event, const std::function<void()>& handler);
    // Runs an event for every live instance, in creation order, over a snapshot.
    void broadcast(const char* event, const std::function<void(Instance&)>& handler);
    void run_alarms();
    void run_animation();
    void run_outside_room();
    void deliver_async(const AsyncEvent& event);
    // Pointer 0's events against every instance's box, in room coordinates.
    void run_pointer_events(const PointerState& pointer);
    const AsyncEvent* current_async() const { return current_async_; }
    // Instances to draw this frame: visible, by depth (larger first), ties in creation order.
    std::vector<Instance*> draw_order() const;

    // [SECTION] rooms --------------------------------------------------------------------
    RoomRegistry& rooms() { return rooms_; }
    // Deferred to the end of the frame's logic.
    void room_goto(RoomId room);
    void room_goto(const std::string& name);
    void room_restart();
    bool room_change_pending() const { return pending_room_ != kNoRoom; }
    // Performs a pending change (the game loop calls it once a frame).
    void apply_room_change();
    // Opens a room at once (the first room).
    void open_room(RoomId room);
    RoomId room() const { return room_; }
    std::string room_name() const;
    double room_width() const { return room_width_; }
    double room_height() const { return room_height_; }
    void set_room_size(double w, double h) { room_width_ = w, room_height_ = h; }

    // Layers of the current room.
    std::vector<Layer>& layers() { return layers_; }
    int layer_index(const std::string& name) const;
    // Deactivated instances get no events and are not drawn until activated again.
    void set_layer_active(const std::string& name, bool active);

    // [SECTION] views --------------------------------------------------------------------
    bool views_enabled = false;
    std::array<View, kViewCount> views{};
    int view_current = 0;
    // The room position under a screen-layer point: the topmost visible view whose port holds
    // it, else view 0.
    std::pair<double, double> screen_to_room(double gx, double gy) const;
    // Where a room position shows on the screen layer, through view 0.
    std::pair<double, double> room_to_screen(double rx, double ry) const;

    const SpriteCatalog& sprites() const;

  private:
    friend FoundInstance find_instance(const World* world, InstanceId id);
    class DispatchScope {
      public:
        explicit DispatchScope(World& w) : w_(w) { ++w_.dispatch_depth_; }
        ~DispatchScope();

      private:
        World& w_;
    };

    // The instances of one type (descendants included), or of one object name, in creation
    // order. Dead ones stay until the world frees them, so walks by index hold during dispatch.
    struct Bucket {
        struct Member {
            Instance* instance;
            void* typed;  // the instance as the bucket's type
        };
        void* (*cast)(Instance&) = nullptr;  // null: the members are the objects called `name`
        std::string name;
        std::vector<Member> members;
        bool has_dead = false;
        void* accept(Instance& inst) const;
    };

    static bool live(const Instance& p) { return p.alive_ && p.active_; }
    FoundInstance find_live(InstanceId id) const;
    template <class T>
    Ref<T> bound(T& t, const Instance& inst) const {
        return Ref<T>(this, inst.id_, &t, inst.slot_);
    }
    template <class T>
    Bucket& bucket() const {
        if (auto it = buckets_.find(&typeid(T)); it != buckets_.end()) return *it->second;
        auto made = std::make_unique<Bucket>();
        made->cast = [](Instance& inst) -> void* { return dynamic_cast<T*>(&inst); };
        Bucket& b = fill(*made);
        buckets_.emplace(&typeid(T), std::move(made));
        return b;
    }
    template <class T, class Visit>
    void walk(Visit&& visit) const {
        walk_members(bucket<T>(), [&](const Bucket::Member& m) {
            return visit(*static_cast<T*>(m.typed), *m.instance);
        });
    }
    template <class Visit>
    static void walk_members(const Bucket& b, Visit&& visit) {
        const size_t n = b.members.size();  // the walk's snapshot
        for (size_t i = 0; i < n; ++i) {
            const Bucket::Member m = b.members[i];
            if (live(*m.instance) && !visit(m)) return;
        }
    }
    Bucket& fill(Bucket& b) const;
    const std::vector<Bucket*>& buckets_of(Instance& inst) const;
    static double distance_sq(const Instance& p, double px, double py);
    void attach(std::unique_ptr<Instance> inst, double x, double y, double depth);
    void run_create(Instance& inst);
    void kill(Instance& inst);
    void compact();
    void end_room();
    void start_room(RoomId room);

    Game& game_;
    WorldHost& host_;
    SpriteCatalog& sprites_;  // the host's, read on every frame without a call through it
    std::vector<std::unique_ptr<Instance>> order_;
    std::unordered_map<InstanceId, Instance*> by_id_;
    std::deque<InstanceSlot> slots_;  // never moves: handles point into it
    std::vector<InstanceSlot*> free_slots_;
    // Buckets are made on the first query of their type or name; every bucket is in all_buckets_.
    mutable std::unordered_map<const std::type_info*, std::unique_ptr<Bucket>> buckets_;
    mutable std::unordered_map<std::string, std::unique_ptr<Bucket>> named_;
    mutable std::vector<Bucket*> all_buckets_;
    // The buckets an instance of each concrete class sits in; forgotten when a bucket is added.
    mutable std::unordered_map<const std::type_info*, std::vector<Bucket*>> homes_;
    InstanceId next_id_ = 100000;
    int dispatch_depth_ = 0;
    int handler_depth_ = 0;
    bool has_dead_ = false;
    const AsyncEvent* current_async_ = nullptr;

    RoomRegistry rooms_;
    RoomId room_ = kNoRoom;
    RoomId pending_room_ = kNoRoom;
    double room_width_ = kCanvasWidth;
    double room_height_ = kCanvasHeight;
    std::vector<Layer> layers_;
};

// A placed instance of object T for a room definition.
template <class T>
PlacedInstance place(double x, double y, std::string layer = {}) {
    PlacedInstance p;
    p.x = x;
    p.y = y;
    p.layer = std::move(layer);
    p.create = [](World& world, double px, double py, double depth, int layer) -> Ref<Instance> {
        return world.create<T>(px, py, depth, [layer](T& inst) { inst.layer = layer; });
    };
    return p;
}

// The same, with `setup` run on the instance once its create event is over.
template <class T, class Setup>
PlacedInstance place(double x, double y, std::string layer, Setup setup) {
    PlacedInstance p = place<T>(x, y, std::move(layer));
    p.create = [setup](World& world, double px, double py, double depth,
                       int layer_index) -> Ref<Instance> {
        auto inst = world.create<T>(px, py, depth, [layer_index](T& i) { i.layer = layer_index; });
        if (T* made = inst.get()) setup(*made);
        return inst;
    };
    return p;
}

}  // namespace lf
