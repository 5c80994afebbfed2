#pragma once
// Pointer, touch and key input latched once a frame. Raw events arrive between frames; latch()
// turns them into the frame's pressed / held / released state, so a press and release inside one
// frame is still seen once.
#include <array>
#include <unordered_map>
#include <vector>

namespace lf {

inline constexpr int kPointerCount = 6;  // pointer 0 is the first touch or the left mouse button

// Key codes: letters and digits are their lower-case ASCII codes.
namespace key {
inline constexpr int Backspace = 8;  // also the phone's Back key
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Delete = 127;
inline constexpr int Shift = 0x400000E1;
inline constexpr int Control = 0x400000E0;
inline constexpr int Alt = 0x400000E2;
inline constexpr int Right = 0x4000004F;
inline constexpr int Left = 0x40000050;
inline constexpr int Down = 0x40000051;
inline constexpr int Up = 0x40000052;
inline constexpr int KpMinus = 0x40000056;
inline constexpr int KpPlus = 0x40000057;
inline constexpr int Kp0 = 0x40000062;
inline constexpr int Kp1 = 0x40000059;  // Kp1..Kp9 are consecutive
// The right mouse button, read like a key: only developers' tools use it.
inline constexpr int MouseRight = 0x50000001;
// 'W' and 'w' name the same key.
constexpr int of_char(char c) {
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}
}  // namespace key

struct PointerState {
    double x = 0, y = 0;  // screen-layer coordinates (360 x 840)
    bool pressed = false, held = false, released = false;
};

struct ButtonState {
    bool pressed = false, held = false, released = false;
};

struct VirtualKey {
    double left, top, right, bottom;  // screen-layer rectangle
    int key;
};

class InputState {
  public:
    // Raw events, between frames.
    void pointer_down(int index, double x, double y);
    void pointer_move(int index, double x, double y);
    void pointer_up(int index, double x, double y);
    void key_down(int code);
    void key_up(int code);
    void wheel(int dy) { raw_wheel_ += dy; }
    // The system sent the app to the background.
    void app_suspended() { raw_suspended_ = true; }

    // Makes this frame's state from the raw events since the last latch.
    void latch();

    // This frame's state.
    const PointerState& pointer(int index) const { return pointers_.at(index); }
    bool key_pressed(int code) const { return key_state(code).pressed; }
    bool key_held(int code) const { return key_state(code).held; }
    bool key_released(int code) const { return key_state(code).released; }
    bool any_key_pressed() const;
    int wheel_up() const { return wheel_ > 0 ? wheel_ : 0; }
    int wheel_down() const { return wheel_ < 0 ? -wheel_ : 0; }
    // The app was suspended since the previous frame.
    bool suspended() const { return suspended_; }

    int add_virtual_key(VirtualKey vk);
    void remove_virtual_key(int id);
    void clear_virtual_keys() { virtual_keys_.clear(); }

  private:
    struct RawButton {
        bool down = false, down_seen = false, up_seen = false;
    };
    struct RawPointer {
        RawButton button;
        double x = 0, y = 0;
    };
    ButtonState key_state(int code) const;
    static ButtonState latch_button(RawButton& raw);
    void latch_virtual_keys();

    std::array<RawPointer, kPointerCount> raw_pointers_{};
    std::unordered_map<int, RawButton> raw_keys_;
    int raw_wheel_ = 0;
    bool raw_suspended_ = false;

    std::array<PointerState, kPointerCount> pointers_{};
    std::unordered_map<int, ButtonState> keys_;
    int wheel_ = 0;
    bool suspended_ = false;

    std::unordered_map<int, VirtualKey> virtual_keys_;
    std::unordered_map<int, bool> virtual_down_;  // virtual key id -> held last frame
    int next_virtual_id_ = 1;
};

}  // namespace lf
