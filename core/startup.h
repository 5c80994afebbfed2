#pragma once
// The start-up sequencer, the first instance of the first room. Three loading stages:
// the first at its creation, the second on alarm 0 (polled every 3 frames until `loading`
// is false), the third on alarm 1, 90 frames after the second; the title decision follows
// 30 frames later.
#include "engine/instance.h"

namespace lf::core {

inline constexpr double kLoadingPollFrames = 3;
inline constexpr double kThirdLoadFrames = 90;
inline constexpr double kTitleDecisionFrames = 30;

class obj_init_vars : public Instance {
  public:
    LF_OBJECT(obj_init_vars)
    void on_create() override;
    void on_alarm(int index) override;
    void on_user_event(int index) override;  // kPlayerLoadedEvent
    // The player's data is loaded: the first call starts remote configuration.
    void firstLoadingFinished();

    bool primerInicio = true;

  private:
    void second_load();
    void start_menu_music();
    void third_load();
};

// Always true: the game is the phone build.
inline bool scr_is_cel() {
    return true;
}

}  // namespace lf::core
