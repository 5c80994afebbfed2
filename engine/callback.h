#pragma once
// Callbacks run in the scope of the instance that asked for them; when that instance is gone
// they run in a fallback instance (the controller that owns the reply) instead.
#include <functional>

#include "engine/instance.h"

namespace lf {

template <class... Args>
using Callback = std::function<void(Instance& self, Args...)>;

// Runs cb in caller's scope, else fallback's. An empty callback, or no scope at all, is skipped;
// returns whether it ran.
template <class... Args, class... Passed>
bool run_callback(const Callback<Args...>& cb, Ref<Instance> caller, Ref<Instance> fallback,
                  Passed&&... args) {
    if (!cb) return false;
    Instance* scope = caller.get();
    if (!scope) scope = fallback.get();
    if (!scope) return false;
    cb(*scope, std::forward<Passed>(args)...);
    return true;
}

}  // namespace lf
