/*
 * Feeds raw pointer, key and wheel events into an InputState and checks what it reports once
 * latch() has closed the frame. Events sent between two latches are gathered into one frame, so
 * the tests alternate events, latch() and expectations. Each test builds its own InputState, so no
 * state carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "platform/input/input_state.h"

namespace lf {
namespace {

// Expected flags for one latched frame: pressed and released mark the frame of the change, held
// spans the frames between.
struct Frame {
    bool pressed, held, released;
};

void expect_pointer(const InputState& in, Frame f, const char* when) {
    const PointerState& p = in.pointer(0);
    EXPECT_EQ(p.pressed, f.pressed) << when;
    EXPECT_EQ(p.held, f.held) << when;
    EXPECT_EQ(p.released, f.released) << when;
}

TEST(InputState, APressHeldOverFramesThenReleased) {
    InputState in;
    in.pointer_down(0, 10, 20);
    in.latch();
    expect_pointer(in, {true, true, false}, "first frame");
    EXPECT_EQ(in.pointer(0).x, 10);
    in.pointer_move(0, 30, 40);
    in.latch();
    expect_pointer(in, {false, true, false}, "held");
    EXPECT_EQ(in.pointer(0).y, 40);
    in.pointer_up(0, 30, 40);
    in.latch();
    expect_pointer(in, {false, false, true}, "released");
    in.latch();
    expect_pointer(in, {false, false, false}, "after");
}

TEST(InputState, APressAndReleaseInsideOneFrameIsSeenOnce) {
    InputState in;
    in.pointer_down(0, 5, 5);
    // The pointer is up again before the latch, yet the tap must not vanish: held is also true for
    // that one frame.
    in.pointer_up(0, 5, 5);
    in.key_down('w');
    in.key_up('w');
    in.latch();
    expect_pointer(in, {true, true, true}, "the tap's frame");
    EXPECT_TRUE(in.key_pressed('w'));
    EXPECT_TRUE(in.key_released('w'));
    in.latch();
    expect_pointer(in, {false, false, false}, "next frame");
    EXPECT_FALSE(in.key_pressed('w'));
    EXPECT_FALSE(in.key_held('w'));
}

TEST(InputState, TouchesAreTrackedApartAndOutOfRangeOnesIgnored) {
    InputState in;
    in.pointer_down(2, 100, 100);
    in.pointer_down(5, 200, 200);
    // Ids 6 and -1 are out of range while 5 is accepted. Pointer 0 staying unheld shows that a
    // stray id is not folded onto it.
    in.pointer_down(6, 1, 1);
    in.pointer_down(-1, 1, 1);
    in.latch();
    EXPECT_FALSE(in.pointer(0).held);
    EXPECT_TRUE(in.pointer(2).pressed);
    EXPECT_TRUE(in.pointer(5).held);
    EXPECT_EQ(in.pointer(5).x, 200);
}

TEST(InputState, KeysRepeatOnlyOnceAndTheWheelIsPerFrame) {
    InputState in;
    in.key_down(key::Backspace);
    in.key_down(key::Backspace);  // auto-repeat from the OS
    in.wheel(2);
    in.latch();
    EXPECT_TRUE(in.key_pressed(key::Backspace));
    EXPECT_TRUE(in.any_key_pressed());
    EXPECT_EQ(in.wheel_up(), 2);
    // With no new events pressed drops and the wheel returns to 0, but the key stays held because
    // no key_up came.
    in.latch();
    EXPECT_FALSE(in.key_pressed(key::Backspace));
    EXPECT_TRUE(in.key_held(key::Backspace));
    EXPECT_EQ(in.wheel_up(), 0);
    EXPECT_EQ(key::of_char('W'), 'w');
}

TEST(InputState, VirtualKeysFollowAnyTouchInTheirRectangle) {
    InputState in;
    const int id = in.add_virtual_key({0, 700, 90, 840, 'd'});
    in.pointer_down(3, 45, 800);
    in.latch();
    EXPECT_TRUE(in.key_pressed('d'));
    EXPECT_TRUE(in.key_held('d'));
    in.latch();
    EXPECT_FALSE(in.key_pressed('d'));
    EXPECT_TRUE(in.key_held('d'));
    in.pointer_move(3, 200, 800);  // slid out of the rectangle
    in.latch();
    EXPECT_TRUE(in.key_released('d'));
    EXPECT_FALSE(in.key_held('d'));
    in.remove_virtual_key(id);
    // Touch 3 never lifted, so its return to (45, 800) would hold 'd' again had the key not been
    // removed.
    in.pointer_move(3, 45, 800);
    in.latch();
    EXPECT_FALSE(in.key_held('d'));
}

}  // namespace
}  // namespace lf
