#pragma once
// The world: every live instance of one game, the current room, its layers and views.
//
// Sections: instances (create, destroy, lookup) · queries · event dispatch · rooms · views.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/instance.h"
#include "engine/room.h"
#include "platform/input/input_state.h"
#include "platform/sprite_info.h"

namespace lf {

class Game;

class World {
  public:
    explicit World(Game& game);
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
        const InstanceId id = inst.id();  // the create event may free the instance
        init(inst);
        run_create(inst);
        return Ref<T>(this, id);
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
    template <class T>
    void with(const std::function<void(T&)>& body) {
        DispatchScope scope(*this);
        const size_t n = order_.size();
        for (size_t i = 0; i < n; ++i) {
            Instance* p = order_[i].get();
            if (!p->alive_ || !p->active_) continue;
            if (T* t = dynamic_cast<T*>(p)) body(*t);
        }
    }
    template <class T>
    std::vector<Ref<T>> every() const {
        std::vector<Ref<T>> out;
        for (const auto& p : order_)
            if (live(*p) && dynamic_cast<T*>(p.get())) out.emplace_back(this, p->id());
        return out;
    }
    template <class T>
    bool exists() const {
        return first<T>().exists();
    }
    template <class T>
    int count() const {
        int n = 0;
        for (const auto& p : order_)
            if (live(*p) && dynamic_cast<T*>(p.get())) ++n;
        return n;
    }
    template <class T>
    Ref<T> first() const {
        for (const auto& p : order_)
            if (live(*p) && dynamic_cast<T*>(p.get())) return Ref<T>(this, p->id());
        return {};
    }
    template <class T>
    Ref<T> nearest(double px, double py) const {
        Ref<T> best;
        double best_d = 0;
        for (const auto& p : order_) {
            if (!live(*p) || !dynamic_cast<T*>(p.get())) continue;
            double d = distance_sq(*p, px, py);
            if (!best.exists() || d < best_d) best = Ref<T>(this, p->id()), best_d = d;
        }
        return best;
    }
    // Instances whose bounding box holds the point, nearest first.
    template <class T>
    std::vector<Ref<T>> at_point(double px, double py) const {
        std::vector<Instance*> hits;
        for (const auto& p : order_)
            if (live(*p) && dynamic_cast<T*>(p.get()) && p->bbox().contains(px, py))
                hits.push_back(p.get());
        sort_by_distance(hits, px, py);
        std::vector<Ref<T>> out;
        for (Instance* p : hits)
            out.emplace_back(this, p->id());
        return out;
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
    friend Instance* find_instance(const World* world, InstanceId id);
    class DispatchScope {
      public:
        explicit DispatchScope(World& w) : w_(w) { ++w_.dispatch_depth_; }
        ~DispatchScope();

      private:
        World& w_;
    };

    static bool live(const Instance& p) { return p.alive_ && p.active_; }
    static double distance_sq(const Instance& p, double px, double py);
    static void sort_by_distance(std::vector<Instance*>& v, double px, double py);
    void attach(std::unique_ptr<Instance> inst, double x, double y, double depth);
    void run_create(Instance& inst);
    void kill(Instance& inst);
    void compact();
    void end_room();
    void start_room(RoomId room);

    Game& game_;
    std::vector<std::unique_ptr<Instance>> order_;
    std::unordered_map<InstanceId, Instance*> by_id_;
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
