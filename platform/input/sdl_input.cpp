/*
 * Translates SDL events into raw calls on InputState, which holds them until its next latch. Mouse
 * and touch positions pass through the to_canvas_ callback first; touches are scaled by the window
 * size, so that size must be kept current. The finger map ties each finger to one pointer from its
 * down to its up.
 */
#include "platform/input/sdl_input.h"

namespace lf {

SdlInput::SdlInput(ToCanvas to_canvas) : to_canvas_(std::move(to_canvas)) {}

void SdlInput::configure_hints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's Back button arrive as a key event instead of being handled by the system.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Gives a new finger the lowest free pointer. With fingers on 0 and 1, lifting the first frees 0
// for the next finger while the other stays on 1. Without allocate, an unknown finger gives -1.
int SdlInput::finger_slot(SDL_FingerID finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    for (int slot = 0; slot < kPointerCount; ++slot) {
        bool taken = false;
        for (const auto& [f, s] : fingers_)
            taken = taken || s == slot;
        if (!taken) return fingers_[finger] = slot;
    }
    return -1;  // a seventh finger is ignored
}

bool SdlInput::handle(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                set_window_size(e.window.data1, e.window.data2);
            // A minimised desktop window is the phone app sent to the background.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) input.app_suspended();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            input.app_suspended();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // The finger events already report this touch; its mouse copy would drive pointer 0 a
            // second time.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_RIGHT) {
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    input.key_down(key::MouseRight);
                else
                    input.key_up(key::MouseRight);
                break;
            }
            if (e.button.button != SDL_BUTTON_LEFT) break;
            auto [x, y] = to_canvas_(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                input.pointer_down(0, x, y);
            else
                input.pointer_up(0, x, y);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            auto [x, y] = to_canvas_(e.motion.x, e.motion.y);
            // Motion counts with no button down too, so pointer 0 follows a hovering mouse.
            input.pointer_move(0, x, y);
            break;
        }
        case SDL_MOUSEWHEEL:
            input.wheel(e.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a down may claim a pointer, so the motion and up of an ignored finger are
            // dropped as well.
            int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            // SDL gives touches as fractions of the window: 0.5 across a window 360 wide is 180.
            auto [x, y] = to_canvas_(e.tfinger.x * window_w_, e.tfinger.y * window_h_);
            if (e.type == SDL_FINGERDOWN) input.pointer_down(slot, x, y);
            if (e.type == SDL_FINGERMOTION) input.pointer_move(slot, x, y);
            if (e.type == SDL_FINGERUP) {
                input.pointer_up(slot, x, y);
                // Frees the pointer for a later finger, after the release has been recorded on it.
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat)
                input.key_down(e.key.keysym.sym == SDLK_AC_BACK ? key::Backspace
                                                                : e.key.keysym.sym);
            break;
        case SDL_KEYUP:
            // Back is mapped the same way as on key down, so the release reaches the key that was
            // pressed.
            input.key_up(e.key.keysym.sym == SDLK_AC_BACK ? key::Backspace : e.key.keysym.sym);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace lf
