#pragma once
// Handles to instances: an id that is never reused within a run. A handle to an instance that
// has been destroyed (or removed with its room) reads as null; that is an ordinary case.
//
// A handle keeps a typed pointer and the generation of the world's slot for its instance; the
// world bumps the slot's generation when the instance dies, so reading a handle is one compare
// and never touches a freed instance.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lf {

class Instance;
class World;

using InstanceId = int64_t;
inline constexpr InstanceId kNoInstance = -4;  // the runtime's "noone"

// The world keeps one per live instance; slots are reused, their generations never repeat.
struct InstanceSlot {
    uint64_t generation = 0;
};

// A live instance and its slot, looked up by id; defined in world.cpp so that Ref needs no
// full World.
struct FoundInstance {
    Instance* instance = nullptr;
    const InstanceSlot* slot = nullptr;
};
FoundInstance find_instance(const World* world, InstanceId id);

class DeadInstanceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    // Binds to the instance with this id if it is alive now and is a T; else the handle is null.
    Ref(const World* world, InstanceId id) : world_(world), id_(id) {
        const FoundInstance found = find_instance(world, id);
        if (found.instance) bind(dynamic_cast<T*>(found.instance), found.slot);
    }
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
        : world_(other.world_), id_(other.id_) {
        if (U* p = other.get()) bind(p, other.slot_);
    }

    T* get() const { return slot_ && slot_->generation == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool exists() const { return get() != nullptr; }
    // Using a dead handle is an error of the calling code: it escapes as an unhandled error.
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    template <class U>
    Ref<U> as() const {
        T* p = get();
        U* u = p ? dynamic_cast<U*>(p) : nullptr;
        return u ? Ref<U>(world_, id_, u, slot_) : Ref<U>(world_, kNoInstance, nullptr, nullptr);
    }

    InstanceId id() const { return id_; }
    const World* world() const { return world_; }
    bool operator==(const Ref& other) const { return id_ == other.id_ && world_ == other.world_; }

  private:
    template <class>
    friend class Ref;
    friend class World;
    friend class Instance;

    // For the world, which already holds the live instance (or knows it is gone: null target).
    Ref(const World* world, InstanceId id, T* target, const InstanceSlot* slot)
        : world_(world), id_(id) {
        bind(target, slot);
    }
    void bind(T* target, const InstanceSlot* slot) {
        if (!target || !slot) return;
        target_ = target;
        slot_ = slot;
        generation_ = slot->generation;
    }
    T& checked() const {
        T* p = get();
        if (!p) throw DeadInstanceError("instance " + std::to_string(id_) + " does not exist");
        return *p;
    }

    const World* world_ = nullptr;
    InstanceId id_ = kNoInstance;
    T* target_ = nullptr;
    const InstanceSlot* slot_ = nullptr;
    uint64_t generation_ = 0;
};

}  // namespace lf
