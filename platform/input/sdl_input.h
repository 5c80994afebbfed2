#pragma once
// Feeds SDL2 events into the input state: the mouse's left button is pointer 0, touches take
// pointers 0-5 by finger, keys keep SDL's key codes (the phone's Back key arrives as Backspace).
#include <functional>
#include <unordered_map>
#include <utility>

#include <SDL.h>

#include "platform/input/input_state.h"

namespace lf {

class SdlInput {
  public:
    // Window pixels (or normalised touch positions times the window size) to the 360 x 840
    // screen layer.
    using ToCanvas = std::function<std::pair<double, double>(double wx, double wy)>;
    explicit SdlInput(ToCanvas to_canvas);

    // Turns off the synthetic mouse-from-touch and touch-from-mouse events, so that one finger
    // never counts twice. Call before SDL_Init.
    static void configure_hints();

    // Handles one event; returns true when the window was asked to close.
    bool handle(const SDL_Event& event, InputState& input);
    void set_window_size(int w, int h) { window_w_ = w, window_h_ = h; }

  private:
    int finger_slot(SDL_FingerID finger, bool allocate);

    ToCanvas to_canvas_;
    std::unordered_map<SDL_FingerID, int> fingers_;
    int window_w_ = 360, window_h_ = 840;
};

}  // namespace lf
