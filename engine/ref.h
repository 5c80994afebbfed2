#pragma once
// Handles to instances: an id that is never reused within a run. A handle to an instance that
// has been destroyed (or removed with its room) reads as null; that is an ordinary case.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace lf {

class Instance;
class World;

using InstanceId = int64_t;
inline constexpr InstanceId kNoInstance = -4;  // the runtime's "noone"

// Looks an id up in a world; defined in world.cpp so that Ref needs no full World.
Instance* find_instance(const World* world, InstanceId id);

class DeadInstanceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(const World* world, InstanceId id) : world_(world), id_(id) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
        : world_(other.world()), id_(other.id()) {}

    T* get() const {
        Instance* found = find_instance(world_, id_);
        return found ? dynamic_cast<T*>(found) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    bool exists() const { return get() != nullptr; }
    // Using a dead handle is an error of the calling code: it escapes as an unhandled error.
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(world_, get() && dynamic_cast<U*>(get()) ? id_ : kNoInstance);
    }

    InstanceId id() const { return id_; }
    const World* world() const { return world_; }
    bool operator==(const Ref& other) const { return id_ == other.id_ && world_ == other.world_; }

  private:
    T& checked() const {
        T* p = get();
        if (!p) throw DeadInstanceError("instance " + std::to_string(id_) + " does not exist");
        return *p;
    }

    const World* world_ = nullptr;
    InstanceId id_ = kNoInstance;
};

}  // namespace lf
