#pragma once
// The base of every game object. Events are virtual member functions; a derived class that
// "runs the parent's handler" calls the base class's function.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/fields.h"
#include "engine/ref.h"
#include "platform/async_event.h"
#include "platform/canvas.h"

namespace lf {

class Game;
class World;

// Declares the object's name as the game knows it ("obj_creanotas").
#define LF_OBJECT(name)                        \
    const char* object_name() const override { \
        return #name;                          \
    }

inline constexpr int kAlarmCount = 12;
inline constexpr int kUserEventCount = 16;

struct BoundingBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double px, double py) const {
        return px >= left && px <= right && py >= top && py <= bottom;
    }
};

class Instance {
  public:
    Instance() {
        alarm.fill(-1);
        alarm_at_pass_.fill(-1);
    }
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    virtual const char* object_name() const = 0;

    // --- events -------------------------------------------------------------------------
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_begin_step() {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_alarm(int /*index*/) {}
    virtual void on_user_event(int /*index*/) {}
    virtual void on_draw();
    virtual void on_draw_gui() {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_outside_room() {}
    virtual void on_animation_end() {}
    // Every live instance receives every async event; each keeps only its own.
    virtual void on_async(const AsyncEvent& /*event*/) {}
    // Pointer 0 against the bounding box, in room coordinates.
    virtual void on_pointer_pressed() {}
    virtual void on_pointer_released() {}
    virtual void on_pointer_held() {}
    virtual void on_pointer_leave() {}
    virtual void on_global_released() {}

    // Objects that live on the screen layer (x, y in its 360 x 840 units) say so; the others
    // are placed in the room.
    virtual bool on_screen_layer() const { return false; }

    // --- identity and life --------------------------------------------------------------
    InstanceId id() const { return id_; }
    template <class T = Instance>
    Ref<T> ref() const {
        T* self = alive_ ? dynamic_cast<T*>(const_cast<Instance*>(this)) : nullptr;
        return Ref<T>(world_, id_, self, slot_);
    }
    bool alive() const { return alive_; }
    World& world() const { return *world_; }
    Game& game() const;

    // Runs the destroy event; the instance gets no further event.
    void destroy();
    // When another instance of this exact object exists, removes this one without its
    // destroy event and returns true; otherwise makes this one persistent.
    bool singleton();
    // Fires a user event at once, in this instance's scope.
    void event_user(int index);

    // --- fields -------------------------------------------------------------------------
    virtual void visit_fields(FieldVisitor& visitor);
    std::optional<double> get_field(std::string_view name);
    bool set_field(std::string_view name, double value);

    // Size and box from the sprite (scaled, rotated); a point at (x, y) without one.
    double sprite_width() const;
    double sprite_height() const;
    BoundingBox bbox() const;

    // Built-in fields
    double x = 0, y = 0, xstart = 0, ystart = 0;
    double depth = 0;
    bool visible = true;
    bool persistent = false;
    int sprite_index = -1;
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    int image_blend = kWhite;  // 0xBBGGRR
    double image_alpha = 1;
    std::array<double, kAlarmCount> alarm;
    int layer = -1;  // index into the room's layers, or -1

  private:
    friend class World;
    World* world_ = nullptr;
    InstanceId id_ = kNoInstance;
    InstanceSlot* slot_ = nullptr;  // while alive
    bool alive_ = false;
    bool destroying_ = false;
    bool active_ = true;
    bool was_outside_ = false;
    bool pointer_inside_ = false;
    std::array<double, kAlarmCount> alarm_at_pass_;
};

}  // namespace lf
