/*
 * Keeps two copies of the input: raw state that events change at any moment, and frame state that
 * queries read. latch() carries one into the other and clears what was seen, so answers stay the
 * same until the next latch. Virtual keys are worked out inside latch() from the pointers and
 * merged into the ordinary keys.
 */
#include "platform/input/input_state.h"

#include <utility>

namespace lf {

namespace {
bool valid(int index) {
    return index >= 0 && index < kPointerCount;
}
}  // namespace

void InputState::pointer_down(int index, double x, double y) {
    if (!valid(index)) return;
    auto& p = raw_pointers_[index];
    p.x = x, p.y = y;
    p.button.down = true;
    p.button.down_seen = true;
}

void InputState::pointer_move(int index, double x, double y) {
    if (!valid(index)) return;
    raw_pointers_[index].x = x;
    raw_pointers_[index].y = y;
}

void InputState::pointer_up(int index, double x, double y) {
    if (!valid(index)) return;
    auto& p = raw_pointers_[index];
    p.x = x, p.y = y;
    // An up with no down before it is not reported as a release.
    if (p.button.down || p.button.down_seen) p.button.up_seen = true;
    p.button.down = false;
}

void InputState::key_down(int code) {
    auto& k = raw_keys_[code];
    // A repeated down while the key is held is not a new press.
    if (!k.down) k.down_seen = true;
    k.down = true;
}

void InputState::key_up(int code) {
    auto& k = raw_keys_[code];
    if (k.down || k.down_seen) k.up_seen = true;
    k.down = false;
}

ButtonState InputState::latch_button(RawButton& raw) {
    ButtonState s;
    s.pressed = raw.down_seen;
    s.released = raw.up_seen;
    // A tap that began and ended inside one frame still counts as held for that frame.
    s.held = raw.down || raw.down_seen;
    // Down and up between two latches give pressed, held and released together; with the flags
    // cleared, the next frame reports none of them.
    raw.down_seen = raw.up_seen = false;
    return s;
}

void InputState::latch() {
    for (int i = 0; i < kPointerCount; ++i) {
        auto& raw = raw_pointers_[i];
        ButtonState b = latch_button(raw.button);
        pointers_[i] = PointerState{raw.x, raw.y, b.pressed, b.held, b.released};
    }
    // Idle keys are left out of the map, and key_state() reads a missing key as all false.
    keys_.clear();
    for (auto& [code, raw] : raw_keys_) {
        ButtonState b = latch_button(raw);
        if (b.pressed || b.held || b.released) keys_[code] = b;
    }
    // This has to follow both loops: it tests the new pointer positions and adds to keys_, which
    // was just cleared.
    latch_virtual_keys();
    wheel_ = raw_wheel_;
    raw_wheel_ = 0;
    suspended_ = std::exchange(raw_suspended_, false);
}

void InputState::latch_virtual_keys() {
    for (auto& [id, vk] : virtual_keys_) {
        bool now = false;
        for (const auto& p : pointers_)
            if (p.held && p.x >= vk.left && p.x <= vk.right && p.y >= vk.top && p.y <= vk.bottom)
                now = true;
        // A virtual key changes when a held pointer enters or leaves its rectangle. A tap within
        // one frame gives pressed and held now, then released on the next frame, when no pointer
        // holds it.
        bool before = virtual_down_[id];
        virtual_down_[id] = now;
        if (!now && !before) continue;
        ButtonState& k = keys_[vk.key];
        // Merged with "or", since a real key or another rectangle may already have set the same
        // code.
        k.held = k.held || now;
        k.pressed = k.pressed || (now && !before);
        k.released = k.released || (!now && before);
    }
}

ButtonState InputState::key_state(int code) const {
    auto it = keys_.find(code);
    return it == keys_.end() ? ButtonState{} : it->second;
}

bool InputState::any_key_pressed() const {
    for (const auto& [code, s] : keys_)
        if (s.pressed) return true;
    return false;
}

int InputState::add_virtual_key(VirtualKey vk) {
    // Ids count up and are not reused, so an old id cannot remove a newer key.
    int id = next_virtual_id_++;
    virtual_keys_[id] = vk;
    return id;
}

void InputState::remove_virtual_key(int id) {
    virtual_keys_.erase(id);
    virtual_down_.erase(id);
}

}  // namespace lf
