#pragma once
// The tutorial room: the lesson over the four lanes, its title, and the skip button that the
// Back key and the pause button bring in.
#include "engine/instance.h"
#include "songs/play/pause_button.h"

namespace lf::songs {

inline constexpr double kSkipWaitX = -300;  // off the screen, to the left

class obj_skip_tutorial : public Instance, public SkipOffer {
  public:
    LF_OBJECT(obj_skip_tutorial)
    void on_create() override;
    void on_step() override;
    void on_alarm(int index) override;
    void on_draw() override;
    void on_pointer_pressed() override;
    void on_pointer_released() override;
    void on_global_released() override;
    void on_user_event(int index) override;  // 10: skip, as the test bot presses it

    void mostrarSkip() override;

  private:
    void slide_to(double to, double frames);
    void skip();
    double target_x_ = kSkipWaitX, speed_ = 0;
    bool shrunk_ = false;
};

// "TUTORIAL", fading away over 2 s.
class obj_tutorial : public Instance {
  public:
    LF_OBJECT(obj_tutorial)
    void on_step() override;
    void on_draw() override;
};

void register_tutorial_room(Game& game);

}  // namespace lf::songs
