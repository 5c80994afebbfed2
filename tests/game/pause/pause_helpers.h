#pragma once
// Helpers of the pause tests: a play with the pause button at its place, taps through the
// real pointer path, and what the stand-in services recorded.
#include <algorithm>
#include <functional>
#include <string>

#include "platform/root/platform.h"
#include "play_rig.h"
#include "songs/play/pause_button.h"
#include "ui/back_controller.h"

namespace lf::test {

inline songs::obj_botonpausa& add_pause_button(PlayRig& rig) {
    return *rig.game().world().create<songs::obj_botonpausa>(songs::kPauseButtonX,
                                                             songs::kPauseButtonY, -10);
}

// The room controller that answers the Back key, as start-up makes it.
inline void add_back_controller(PlayRig& rig) {
    ui::create_obj_back(rig.game());
}

// Back pressed and let go, one frame each.
inline void press_back(PlayRig& rig) {
    rig.game().input().key_down(key::Backspace);
    rig.frames(1);
    rig.game().input().key_up(key::Backspace);
    rig.frames(1);
}

// A press and release on the instance's position, one frame each.
inline void tap(PlayRig& rig, const Instance& at) {
    const double x = at.x, y = at.y;
    rig.game().input().pointer_down(0, x, y);
    rig.frames(1);
    rig.game().input().pointer_up(0, x, y);
    rig.frames(1);
}

// Steps until `done` holds; the frames stepped, or -1 past `limit`.
inline int frames_until(PlayRig& rig, const std::function<bool()>& done, int limit) {
    for (int i = 0; i <= limit; ++i) {
        if (done()) return i;
        rig.frames(1);
    }
    return -1;
}

// A handle: reading a removed instance fails the test instead of reading freed memory.
template <class T>
Ref<T> first(PlayRig& rig) {
    return rig.game().world().first<T>();
}

inline int analytics_count(PlayRig& rig, const std::string& name) {
    const auto& events = rig.game().platform().services().analytics().events();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

inline void start_music(PlayRig& rig) {
    while (!rig.driver()->music_started)
        rig.frames(1);
}

}  // namespace lf::test
